/*
 * Drives the enemy up a wall by starting the agent's climb once and then checking on each update
 * whether the way ahead is still blocked. When it clears, a routine redirects the climb sideways
 * to carry the body over the top, waits out the finish and reports success.
 */
#include "game/enemies/behaviours/ClimbWallState.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void ClimbWallState::OnStateStart() {
    climbWallStateData = DataAs<ClimbWallStateData>();
    EnemyGameObject* enemy = Enemy();
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !climbWallStateData) return;
    agent->agentSpeed = climbWallStateData->climbSpeed;
    agent->Climb(engine::Vector2::up());
}

void ClimbWallState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    if (!enemy || !climbWallStateData || finishClimb) return;
    if (!enemy->WayIsBlocked()) {
        // Set before the routine starts, so later updates return early and do not start a second
        // finish.
        finishClimb = true;
        enemy->StartRoutine(_FinishClimb());
    }
}

engine::Routine ClimbWallState::_FinishClimb() {
    EnemyGameObject* enemy = Enemy();
    enemy->PlayEnemyAnimation(AnimationId::FinishClimb);
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->Climb(behaviour::RightOf(*enemy));
    co_await engine::WaitForSeconds(climbWallStateData->finishClimbDuration);
    Enemy()->StateFinishedSuccessfully();
}

}  // namespace game
