/*
 * Drops a projectile straight down from the launch point, whichever way the caster faces.
 */
#include "game/spells/SpiderWebLauncher.h"

#include <cmath>

#include "game/projectiles/ProjectileLaunch.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void SpiderWebLauncher::Describe(engine::ClassBuilder<SpiderWebLauncher>& b) {
    b.Field("potionProjectile", &SpiderWebLauncher::potionProjectile).Field("force", &SpiderWebLauncher::force);
}

void SpiderWebLauncher::Attack(Vector3 postion, bool /*isLookingRight*/) {
    LaunchProjectile(potionProjectile, postion, {0, -force});
}

// The base class leaves this overload pure, so it has to be defined, but an aimed cast launches
// nothing.
void SpiderWebLauncher::Attack(Vector3, Vector3, bool) {}

}  // namespace game
