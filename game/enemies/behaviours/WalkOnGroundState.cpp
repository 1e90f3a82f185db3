/*
 * Walks an enemy the way it faces and decides, on each grounded update, whether to turn or jump.
 * Start sets speed, look and direction together, and may also start a timed turn. Both the timer
 * and the update turn through ChangeDirection, so the facing and the agent's direction change in
 * one place.
 */
#include "game/enemies/behaviours/WalkOnGroundState.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/EnemyGameObject.h"

namespace game {

namespace {
// Drops z from the transform's right axis, as the agent moves in the plane.
engine::Vector2 RightOf(EnemyGameObject& enemy) {
    engine::Vector3 r = enemy.transform()->right();
    return {r.x, r.y};
}
}  // namespace

void WalkOnGroundState::OnStateStart() {
    walkOnGroundStateData = DataAs<WalkOnGroundStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy || !walkOnGroundStateData) return;
    const engine::Vector2 right = RightOf(*enemy);
    engine::Log::Trace(*enemy, " enemyGameObject.transform.forward ", engine::Vector3(right));
    EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent();
    if (agent) {
        agent->StopAgent();
        agent->agentSpeed = walkOnGroundStateData->speed;
    }
    enemy->targetLookAt.Reset();
    enemy->SetLookAt(right);
    if (agent) agent->MoveInDirection(right);
    // The default of -1 starts no timer; 2 would give one turn after two seconds, as the routine
    // does not loop.
    if (walkOnGroundStateData->changeDirectionTime > 0)
        enemy->StartRoutine(_ChangeDirectionAfter(walkOnGroundStateData->changeDirectionTime));
}

void WalkOnGroundState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    // In the air neither edge nor block is looked at, so a jump is not turned midway.
    if (!enemy || !walkOnGroundStateData || !enemy->enemyIsOnGround) return;
    const bool falling = enemy->IsGoingToFall();
    if (!falling && !enemy->WayIsBlocked()) return;
    // An edge wins over canJump: even a jumper turns there, and jumps are kept for a blocked way
    // with ground ahead.
    if (!walkOnGroundStateData->canJump || falling) {
        engine::Log::Trace(*enemy, "enemyGameObject.GetIsLookingRight() ", enemy->GetIsLookingRight() ? "True" : "False");
        ChangeDirection();
    } else if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent(); agent && agent->GetVelocity().y <= 0) {
        // The feet still touch for a few frames after take-off: one impulse per jump.
        agent->Jump(walkOnGroundStateData->jumpForce);
    }
}

void WalkOnGroundState::ChangeDirection() {
    EnemyGameObject* enemy = Enemy();
    if (!enemy) return;
    enemy->HandleLooking();
    // Read after HandleLooking, so the agent gets the direction that the turn has left.
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->MoveInDirection(RightOf(*enemy));
}

engine::Routine WalkOnGroundState::_ChangeDirectionAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ChangeDirection();
}

}  // namespace game
