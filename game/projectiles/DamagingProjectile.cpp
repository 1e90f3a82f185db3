/*
 * Gives the hurting projectiles one shared ending.
 */
#include "game/projectiles/DamagingProjectile.h"

#include "engine/core/World.h"

namespace game {

void HurtAndEnd(PorjectileGameObject& projectile, engine::GameObject* other, float damagePoints,
                const engine::AudioClipRef& hitSfx) {
    DealDamage(other, damagePoints, hitSfx);
    // Not tied to the damage: a hit that did not count ends it too.
    projectile.world().Destroy(projectile.gameObject());
}

}  // namespace game
