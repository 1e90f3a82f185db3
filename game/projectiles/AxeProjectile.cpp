/*
 * Plays its throwing sound and starts its three-second life when it awakes; a target contact hurts
 * and ends it sooner.
 */
#include "game/projectiles/AxeProjectile.h"

#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/projectiles/DamagingProjectile.h"

namespace game {

void AxeProjectile::Describe(engine::ClassBuilder<AxeProjectile>& b) {
    DescribeBase(b);
    b.Field("damagePoints", &AxeProjectile::damagePoints).Field("projectileSfx", &AxeProjectile::projectileSfx);
}

void AxeProjectile::Awake() {
    if (!projectileSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(projectileSfx);
    }
    // Finds the body that ApplyForce pushes, so it must run before the launch.
    Initialize();
    world().Destroy(gameObject(), LifeSeconds);
}

void AxeProjectile::OnCollision(engine::GameObject* other) { HurtAndEnd(*this, other, damagePoints, damageSfx); }

}  // namespace game
