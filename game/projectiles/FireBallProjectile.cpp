/*
 * Deals its damage on a target contact through HurtAndEnd, and otherwise times out.
 */
#include "game/projectiles/FireBallProjectile.h"

#include "engine/core/World.h"
#include "game/projectiles/DamagingProjectile.h"

namespace game {

void FireBallProjectile::Describe(engine::ClassBuilder<FireBallProjectile>& b) {
    DescribeBase(b);
    b.Field("damagePoints", &FireBallProjectile::damagePoints).Field("destructionDelay", &FireBallProjectile::destructionDelay);
}

void FireBallProjectile::Awake() {
    // Must precede the launch: without the body it finds, ApplyForce would turn the fireball but
    // not push it.
    Initialize();
    world().Destroy(gameObject(), destructionDelay);
}

void FireBallProjectile::OnCollision(engine::GameObject* other) { HurtAndEnd(*this, other, damagePoints, damageSfx); }

}  // namespace game
