/*
 * Plays the walk clip when the state starts, and otherwise writes trace lines; updates change
 * nothing on the enemy.
 */
#include "game/enemies/behaviours/WalkInOneDirectionEnemyState.h"

#include "game/enemies/EnemyGameObject.h"

namespace game {

void WalkInOneDirectionEnemyState::OnStateStart() {
    walkInOneDirectionEnemyStateData = DataAs<WalkInOneDirectionEnemyStateData>();
    EnemyGameObject* enemy = Enemy();
    // The trace below dereferences the enemy, so this test must come first; a missing record
    // merely skips the clip.
    if (!enemy) return;
    engine::Log::Trace(*enemy, "WalkInOneDirectionEnemyState -OnStateStart ");
    if (walkInOneDirectionEnemyStateData) enemy->PlayEnemyAnimation(walkInOneDirectionEnemyStateData->animationWalk);
}

void WalkInOneDirectionEnemyState::OnStateUpdate() {
    if (EnemyGameObject* enemy = Enemy()) engine::Log::Trace(*enemy, "WalkInOneDirectionEnemyState -OnStateUpdate ");
}

}  // namespace game
