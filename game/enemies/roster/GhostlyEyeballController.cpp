/*
 * Sets the eye after the hero as soon as it awakens, by registering the data of its one pursuit
 * and executing it. With an empty update, it has no rule for giving up.
 */
#include "game/enemies/roster/GhostlyEyeballController.h"

namespace game {

void GhostlyEyeballController::Describe(engine::ClassBuilder<GhostlyEyeballController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("ghostlyEyeballState", &GhostlyEyeballController::ghostlyEyeballState)
        .Field("flyToPlayerStateData", &GhostlyEyeballController::flyToPlayerStateData);
    DescribeSounds(b);
}

void GhostlyEyeballController::OnEnemyAwake() {
    AddStateData(GhostlyEyeballState::FlyToPlayerState, &flyToPlayerStateData);
    ghostlyEyeballState = ExecuteState(GhostlyEyeballState::FlyToPlayerState);
}

}  // namespace game
