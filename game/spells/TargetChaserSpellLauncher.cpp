/*
 * Works out the direction from the launch point to the target at each plain cast, so a moving
 * target is aimed at where it stands at that moment. The aimed cast does nothing.
 */
#include "game/spells/TargetChaserSpellLauncher.h"

#include <cmath>

#include "game/projectiles/ProjectileLaunch.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void TargetChaserSpellLauncher::Describe(engine::ClassBuilder<TargetChaserSpellLauncher>& b) {
    b.Field("potionProjectile", &TargetChaserSpellLauncher::potionProjectile)
        .Field("force", &TargetChaserSpellLauncher::force)
        .Field("targetTransform", &TargetChaserSpellLauncher::targetTransform);
}

void TargetChaserSpellLauncher::Attack(Vector3 postion, bool /*isLookingRight*/) {
    pivotPosition = postion;
    // Without a target (never set, or gone) there is nowhere to aim: nothing leaves.
    engine::Transform* target = targetTransform.Get();
    if (!target) return;
    Vector3 d = target->position() - pivotPosition;
    float length = d.Magnitude();
    // On top of the target the direction stays zero, which avoids dividing by nearly nothing; the
    // projectile is still launched, with a zero impulse. Otherwise an offset of (3, 4, 0) with
    // force 12 gives (7.2, 9.6).
    d = length > 1e-5f ? d / length : Vector3{};
    LaunchProjectile(potionProjectile, postion, {force * d.x, force * d.y});
}

void TargetChaserSpellLauncher::Attack(Vector3, Vector3, bool) {}

}  // namespace game
