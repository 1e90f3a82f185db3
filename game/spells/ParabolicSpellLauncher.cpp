/*
 * Splits a throw of fixed strength into a sideways and an upward part by its angle, and mirrors
 * the sideways part when the caster faces left. The aimed cast does nothing.
 */
#include "game/spells/ParabolicSpellLauncher.h"

#include <cmath>

#include "game/projectiles/ProjectileLaunch.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void ParabolicSpellLauncher::Describe(engine::ClassBuilder<ParabolicSpellLauncher>& b) {
    b.Field("potionProjectile", &ParabolicSpellLauncher::potionProjectile)
        .Field("force", &ParabolicSpellLauncher::force)
        .Field("angle", &ParabolicSpellLauncher::angle);
}

void ParabolicSpellLauncher::Attack(Vector3 postion, bool isLookingRight) {
    float a = angle * DegreesToRadians;
    // Force 12 at 30 degrees gives about (10.4, 6); facing left it becomes (-10.4, 6).
    Vector2 impulse{std::cos(a) * force, std::sin(a) * force};
    if (!isLookingRight) impulse.x = -impulse.x;
    LaunchProjectile(potionProjectile, postion, impulse);
}

void ParabolicSpellLauncher::Attack(Vector3, Vector3, bool) {}

}  // namespace game
