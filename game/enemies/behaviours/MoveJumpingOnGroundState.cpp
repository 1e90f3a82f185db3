/*
 * Moves the enemy in separate hops, each a single push made when it is grounded and canJump is
 * set. Every hop starts two routines: one holds canJump false for the cooldown, the other brings
 * back the idle clip on touchdown.
 */
#include "game/enemies/behaviours/MoveJumpingOnGroundState.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void MoveJumpingOnGroundState::OnStateStart() {
    moveJumpingOnGroundStateData = DataAs<MoveJumpingOnGroundStateData>();
    canJump = true;
}

void MoveJumpingOnGroundState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    MoveJumpingOnGroundStateData* data = moveJumpingOnGroundStateData;
    if (!enemy || !data) return;
    if (enemy->enemyIsOnGround && canJump) {
        enemy->PlayEnemyAnimation(data->jumpAnimation);
        if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent())
            agent->ApplyForce({enemy->GetLookingDirection() * data->speed, data->jumpForce});
        enemy->StartRoutine(_JumpCoolDown());
        enemy->StartRoutine(_Landing());
    }
    // Checked only on the ground, because in mid-hop a missing floor is normal and could turn the
    // enemy around in the air.
    if (enemy->enemyIsOnGround && (enemy->IsGoingToFall() || enemy->WayIsBlocked())) behaviour::TurnAround(*enemy);
}

engine::Routine MoveJumpingOnGroundState::_JumpCoolDown() {
    canJump = false;
    co_await engine::WaitForSeconds(JumpCoolDownSeconds);
    canJump = true;
}

engine::Routine MoveJumpingOnGroundState::_Landing() {
    // Just after the push the enemy may still count as grounded, which would end the jump clip at
    // once.
    co_await engine::WaitForSeconds(LandingCheckDelay);
    while (EnemyGameObject* enemy = Enemy()) {
        if (enemy->enemyIsOnGround) {
            if (moveJumpingOnGroundStateData) enemy->PlayEnemyAnimation(moveJumpingOnGroundStateData->idleAnimation);
            break;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game
