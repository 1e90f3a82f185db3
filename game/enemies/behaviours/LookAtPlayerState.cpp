/*
 * Makes the hero the enemy's look target for as long as the state lasts.
 */
#include "game/enemies/behaviours/LookAtPlayerState.h"

#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void LookAtPlayerState::OnStateStart() {
    lookAtPlayerStateData = DataAs<LookAtPlayerStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy || !lookAtPlayerStateData) return;
    enemy->PlayEnemyAnimation(lookAtPlayerStateData->startAnimation);
    enemy->targetLookAt = behaviour::HeroTransform(*enemy);
}

void LookAtPlayerState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    // Requested on each update, so the clip can return if something else replaced it.
    if (enemy && lookAtPlayerStateData) enemy->PlayEnemyAnimation(lookAtPlayerStateData->startAnimation);
}

void LookAtPlayerState::OnStateExit() {
    // Without this the hero would stay the look target after the state ends.
    if (EnemyGameObject* enemy = Enemy()) enemy->targetLookAt.Reset();
}

}  // namespace game
