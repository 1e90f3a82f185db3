#pragma once
// A skeleton's ghost drifting on a wave through the room; hurts by touch.
#include "game/enemies/roster/RosterEnemy.h"
#include "game/enemies/behaviours/FlySinState.h"

namespace game {

class GhostSkeletonController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(GhostSkeletonState, int, Inactive = 0, FlySinState = 1)
    static void Describe(engine::ClassBuilder<GhostSkeletonController>& b);

    GhostSkeletonState ghostSkeletonState = GhostSkeletonState::Inactive;
    FlySinStateData flySinStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override {}  // one behaviour, no rule
};

}  // namespace game
