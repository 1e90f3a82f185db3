/*
 * Starts an attack's optional parts, each switched by the record: a lunge routine, a shake and
 * facing the hero. With canLunge off, nothing here reports a finish.
 */
#include "game/enemies/behaviours/EnemyAttackState.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void EnemyAttackState::OnStateStart() {
    enemyAttackStateData = DataAs<EnemyAttackStateData>();
    EnemyGameObject* enemy = Enemy();
    EnemyAttackStateData* data = enemyAttackStateData;
    if (!enemy || !data) return;
    if (data->canLunge) enemy->StartRoutine(_Lunge());
    if (data->shakeSpeed > 0) enemy->ShakeFeedback(data->shakeSpeed, data->lungeDelay);
    if (data->canLookAtPlayer) enemy->targetLookAt = behaviour::HeroTransform(*enemy);
}

// Runs on even when the attack has been replaced: its finish marks whatever state runs then.
engine::Routine EnemyAttackState::_Lunge() {
    EnemyAttackStateData* data = enemyAttackStateData;
    co_await engine::WaitForSeconds(data->lungeDelay);
    EnemyGameObject* enemy = Enemy();
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) {
        agent->StopAgent();
        // The facing is read after the delay, so a turn during the wind-up also turns the lunge.
        agent->ApplyForce({enemy->GetLookingDirection() * data->impulseForce, 0});
    }
    co_await engine::WaitForSeconds(data->lungeDuration);
    enemy = Enemy();
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->StopAgent();
    // The three waits add up: with the default delay and duration, success comes 2 + 2 + 2 = 6
    // seconds after the start.
    co_await engine::WaitForSeconds(RecoverSeconds);
    Enemy()->StateFinishedSuccessfully();
}

}  // namespace game
