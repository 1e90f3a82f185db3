/*
 * Hurts the target it touches and ends there, or goes once destructionDelay has passed.
 */
#include "game/projectiles/BallProjectile.h"

#include "engine/core/World.h"
#include "game/projectiles/DamagingProjectile.h"

namespace game {

void BallProjectile::Describe(engine::ClassBuilder<BallProjectile>& b) {
    DescribeBase(b);
    b.Field("damagePoints", &BallProjectile::damagePoints).Field("destructionDelay", &BallProjectile::destructionDelay);
}

void BallProjectile::Awake() {
    Initialize();
    // The delay runs from Awake, not from the launch or a contact.
    world().Destroy(gameObject(), destructionDelay);
}

void BallProjectile::OnCollision(engine::GameObject* other) { HurtAndEnd(*this, other, damagePoints, damageSfx); }

}  // namespace game
