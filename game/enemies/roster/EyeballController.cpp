#include "game/enemies/roster/EyeballController.h"

#include <memory>

namespace game {

void EyeballController::Describe(engine::ClassBuilder<EyeballController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("rollOnGroundStateData", &EyeballController::rollOnGroundStateData);
    DescribeSounds(b);
}

// No enumeration: the roll is made and switched to directly.
void EyeballController::OnEnemyAwake() {
    auto roll = std::make_shared<RollOnGroundState>();
    roll->SetEnemyGameObject(this);
    roll->SetEnemyStateData(&rollOnGroundStateData);
    ExecuteState(roll);
}

}  // namespace game
