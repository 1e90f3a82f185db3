/*
 * Throws straight down for the plain cast and along the given direction for the aimed one,
 * whichever way the caster faces.
 */
#include "game/spells/PlayerChaserSpellLauncher.h"

#include <cmath>

#include "game/projectiles/ProjectileLaunch.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void PlayerChaserSpellLauncher::Describe(engine::ClassBuilder<PlayerChaserSpellLauncher>& b) {
    b.Field("projectilePrefab", &PlayerChaserSpellLauncher::projectilePrefab).Field("force", &PlayerChaserSpellLauncher::force);
}

void PlayerChaserSpellLauncher::Attack(Vector3 postion, bool /*isLookingRight*/) {
    LaunchProjectile(projectilePrefab, postion, {0, -force});
}

void PlayerChaserSpellLauncher::Attack(Vector3 postion, Vector3 direction, bool /*isLookingRight*/) {
    // The direction is not normalized here, so its length scales the throw: force 2 along (0.6,
    // -0.8) gives (1.2, -1.6).
    LaunchProjectile(projectilePrefab, postion, {force * direction.x, force * direction.y});
}

}  // namespace game
