/*
 * Starts the wolf walking when it wakes and leaves it so: one registered state, executed once,
 * with turns left to the walking behaviour.
 */
#include "game/enemies/roster/WolfController.h"

namespace game {

void WolfController::Describe(engine::ClassBuilder<WolfController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("wolfState", &WolfController::wolfState)
        .Field("walkOnGroundStateData", &WolfController::walkOnGroundStateData);
    DescribeSounds(b);
}

void WolfController::OnEnemyAwake() {
    AddStateData(WolfState::WalkOnGroundState, &walkOnGroundStateData);
    wolfState = ExecuteState(WolfState::WalkOnGroundState);
}

}  // namespace game
