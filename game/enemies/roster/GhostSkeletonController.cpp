/*
 * Registers the data of the ghost's single wave flight and starts it on awakening. The per-frame
 * update is empty, so this class never switches to another state.
 */
#include "game/enemies/roster/GhostSkeletonController.h"

namespace game {

void GhostSkeletonController::Describe(engine::ClassBuilder<GhostSkeletonController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("ghostSkeletonState", &GhostSkeletonController::ghostSkeletonState)
        .Field("flySinStateData", &GhostSkeletonController::flySinStateData);
    DescribeSounds(b);
}

void GhostSkeletonController::OnEnemyAwake() {
    AddStateData(GhostSkeletonState::FlySinState, &flySinStateData);
    ghostSkeletonState = ExecuteState(GhostSkeletonState::FlySinState);
}

}  // namespace game
