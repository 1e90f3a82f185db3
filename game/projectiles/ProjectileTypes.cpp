/*
 * Adds the concrete projectile kinds to the type registry. The abstract base has no entry, as it
 * cannot be made; a new kind needs its own line here.
 */
#include "game/GameTypes.h"
#include "game/projectiles/AxeProjectile.h"
#include "game/projectiles/BallProjectile.h"
#include "game/projectiles/BluePotionProjectile.h"
#include "game/projectiles/FireBallProjectile.h"
#include "game/projectiles/PurplePotionProjectile.h"
#include "game/projectiles/RollingProjectile.h"

namespace game {

void RegisterProjectileTypes(engine::TypeRegistry& registry) {
    registry.Add<AxeProjectile>();
    registry.Add<BallProjectile>();
    registry.Add<FireBallProjectile>();
    registry.Add<RollingProjectile>();
    registry.Add<BluePotionProjectile>();
    registry.Add<PurplePotionProjectile>();
}

}  // namespace game
