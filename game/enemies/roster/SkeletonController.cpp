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

// A fresh walk every frame along the current facing: the walk itself turns at edges and walls,
// and the agent steers after this step, so the restarted walk moves the body.
void SkeletonController::OnEnemyUpdate() { skeletonState = ExecuteState(SkeletonState::WalkOnGroundState); }

}  // namespace game
