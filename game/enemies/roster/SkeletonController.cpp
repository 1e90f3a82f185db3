#include "game/enemies/roster/SkeletonController.h"

namespace game {

void SkeletonController::Describe(engine::ClassBuilder<SkeletonController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("skeletonState", &SkeletonController::skeletonState)
        .Field("walkOnGroundStateData", &SkeletonController::walkOnGroundStateData);
    DescribeSounds(b);
}

void SkeletonController::OnEnemyAwake() {
    AddStateData(SkeletonState::WalkOnGroundState, &walkOnGroundStateData);
}

// A fresh walk every frame along the current facing: the walk itself turns at edges and walls.
// The template puts this component before the agent, so the agent drives after the restart.
void SkeletonController::OnEnemyUpdate() { skeletonState = ExecuteState(SkeletonState::WalkOnGroundState); }

}  // namespace game
