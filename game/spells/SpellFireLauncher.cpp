/*
 * Throws to the facing side, with force setting only the sideways part and upForce the lift; the
 * aimed cast does nothing.
 */
#include "game/spells/SpellFireLauncher.h"

#include <cmath>

#include "game/projectiles/ProjectileLaunch.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void SpellFireLauncher::Describe(engine::ClassBuilder<SpellFireLauncher>& b) {
    b.Field("potionProjectile", &SpellFireLauncher::potionProjectile)
        .Field("force", &SpellFireLauncher::force)
        .Field("upForce", &SpellFireLauncher::upForce);
}

void SpellFireLauncher::Attack(Vector3 postion, bool isLookingRight) {
    // A throw to the left also passes on a half turn about y: force 5 with the default lift gives
    // (-5, 0.2) and the angles (0, 180, 0).
    Vector3 facing = isLookingRight ? Vector3{0, 0, 0} : Vector3{0, 180, 0};
    LaunchProjectile(potionProjectile, postion, {isLookingRight ? force : -force, upForce}, facing);
}

void SpellFireLauncher::Attack(Vector3, Vector3, bool) {}

}  // namespace game
