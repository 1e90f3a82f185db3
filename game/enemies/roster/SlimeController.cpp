/*
 * Registers the data of the slime's jumping movement and then executes that state, so the slime is
 * on the move from awakening without a resting state first.
 */
#include "game/enemies/roster/SlimeController.h"

namespace game {

void SlimeController::Describe(engine::ClassBuilder<SlimeController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("slimeState", &SlimeController::slimeState)
        .Field("moveJumpingOnGroundStateData", &SlimeController::moveJumpingOnGroundStateData);
    DescribeSounds(b);
}

void SlimeController::OnEnemyAwake() {
    AddStateData(SlimeState::MoveJumpingOnGroundState, &moveJumpingOnGroundStateData);
    slimeState = ExecuteState(SlimeState::MoveJumpingOnGroundState);
}

}  // namespace game
