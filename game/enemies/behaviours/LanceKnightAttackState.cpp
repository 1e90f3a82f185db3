/*
 * Runs a two-step attack: the agent backs the enemy away to a fixed point, then a routine pushes
 * it forward and reports success after two waits. lanceAttackState holds the current step, and the
 * update acts only during Shift, so one start leads to one lunge.
 */
#include "game/enemies/behaviours/LanceKnightAttackState.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void LanceKnightAttackState::OnStateStart() {
    lanceKnightAttackStateData = DataAs<LanceKnightAttackStateData>();
    EnemyGameObject* enemy = Enemy();
    LanceKnightAttackStateData* data = lanceKnightAttackStateData;
    if (!enemy || !data) return;
    lanceAttackState = LanceAttackState::Shift;
    enemy->PlayEnemyAnimation(data->animationIdle);
    enemy->targetLookAt = behaviour::HeroTransform(*enemy);
    engine::Vector2 at = behaviour::PositionOf(*enemy);
    // The point lies opposite the facing, at the same height: from x = 10 with a looking direction
    // of 1 and a shift of 3, it is x = 7.
    targetPosition = {at.x - enemy->GetLookingDirection() * data->shiftDistance, at.y};
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) {
        agent->agentSpeed = data->speed;
        agent->MoveToPosition(targetPosition);
    }
    enemy->PlayEnemyAnimation(data->animationWalk);
}

void LanceKnightAttackState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    LanceKnightAttackStateData* data = lanceKnightAttackStateData;
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !data || lanceAttackState != LanceAttackState::Shift) return;
    // A block or an edge also ends the retreat, since a point that cannot be reached would
    // otherwise hold the state in Shift.
    if (agent->GetDistanceToTargetPosition() < ShiftArrivedDistance || enemy->WayIsBlocked() || enemy->IsGoingToFall()) {
        lanceAttackState = LanceAttackState::Lunge;
        if (data->hasShield) enemy->EnemyStopDeffense();
        enemy->PlayEnemyAnimation(data->animationAttack);
        enemy->StartRoutine(_Lunge());
    }
}

void LanceKnightAttackState::OnStateExit() {
    EnemyGameObject* enemy = Enemy();
    // Runs on each exit, even one during the retreat, when this state has not yet lowered the
    // shield.
    if (enemy && lanceKnightAttackStateData && lanceKnightAttackStateData->hasShield) enemy->EnemyStartDeffense();
}

engine::Routine LanceKnightAttackState::_Lunge() {
    EnemyGameObject* enemy = Enemy();
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) {
        // Ends the retreat's travel before the push in the other direction.
        agent->StopAgent();
        agent->ApplyForce({enemy->GetLookingDirection() * lanceKnightAttackStateData->impulseForce, 0});
    }
    co_await engine::WaitForSeconds(LungeSeconds);
    co_await engine::WaitForSeconds(RecoverSeconds);
    Enemy()->StateFinishedSuccessfully();
}

}  // namespace game
