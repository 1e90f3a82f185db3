/*
 * Removes the projectile on target contact; the base then spawns its explosion.
 */
#include "game/projectiles/BluePotionProjectile.h"

#include "engine/core/World.h"

namespace game {

void BluePotionProjectile::OnCollision(engine::GameObject* /*other*/) { world().Destroy(gameObject()); }

}  // namespace game
