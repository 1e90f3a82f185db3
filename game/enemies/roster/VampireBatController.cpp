/*
 * Sets the bat flying when it wakes, by registering its flight data and executing that one state;
 * the update hook is empty, so nothing here changes it later.
 */
#include "game/enemies/roster/VampireBatController.h"

namespace game {

void VampireBatController::Describe(engine::ClassBuilder<VampireBatController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("vampireBatState", &VampireBatController::vampireBatState)
        .Field("flySinStateData", &VampireBatController::flySinStateData);
    DescribeSounds(b);
}

void VampireBatController::OnEnemyAwake() {
    AddStateData(VampireBatState::FlySinState, &flySinStateData);
    vampireBatState = ExecuteState(VampireBatState::FlySinState);
}

}  // namespace game
