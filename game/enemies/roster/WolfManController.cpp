/*
 * Switches between walking and chasing by sight and by whether the way is blocked, and leaps out
 * of a chase. The leap is a routine beside the state machine: it changes no state, and isJumping
 * is the flag it shares with the update.
 */
#include "game/enemies/roster/WolfManController.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"

namespace game {

void WolfManController::Describe(engine::ClassBuilder<WolfManController>& b) {
    using C = WolfManController;
    EnemyGameObject::DescribeBase(b);
    b.Field("wolfManState", &C::wolfManState)
        .Field("walkOnGroundStateData", &C::walkOnGroundStateData)
        .Field("chasePlayerStateData", &C::chasePlayerStateData)
        .Field("jumpRange", &C::jumpRange)
        .Field("jumpForce", &C::jumpForce)
        .Field("isJumping", &C::isJumping);
    DescribeSounds(b);
}

void WolfManController::OnEnemyAwake() {
    AddStateData(WolfManState::WalkOnGroundState, &walkOnGroundStateData);
    AddStateData(WolfManState::ChasePlayerState, &chasePlayerStateData);
    wolfManState = ExecuteState(WolfManState::WalkOnGroundState);
}

void WolfManController::OnEnemyUpdate() {
    using S = WolfManState;
    if (playerIsInVisionRange && wolfManState == S::WalkOnGroundState) wolfManState = ExecuteState(S::ChasePlayerState);
    // Tested after the sight rule, so a chase begun on the line above can be undone in the same
    // update when the way is blocked.
    if (wolfManState == S::ChasePlayerState && WayIsBlocked()) wolfManState = ExecuteState(S::WalkOnGroundState);
    LayerChecker* probe = jumpRange.Get();
    // isJumping stays true through the one-second wind-up, so a hero who remains in the probe does
    // not start a second leap on later frames.
    if (probe && probe->isTouching() && CurrentStateIs<ChasePlayerState>() && !isJumping) StartRoutine(_Leap());
}

engine::Routine WolfManController::_Leap() {
    isJumping = true;
    co_await engine::WaitForSeconds(LeapWindUpSeconds);
    if (EnemyAgentPlatformer2D* agent = GetEnemyAgent()) agent->Jump(jumpForce);
    isJumping = false;
}

}  // namespace game
