#pragma once
// The tower's plainest enemy: it walks its platform back and forth and hurts by touch.
#include "game/enemies/roster/RosterEnemy.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"

namespace game {

class SkeletonController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(SkeletonState, int, Inactive = 0, WalkOnGroundState = 1)
    static void Describe(engine::ClassBuilder<SkeletonController>& b);

    SkeletonState skeletonState = SkeletonState::Inactive;
    WalkOnGroundStateData walkOnGroundStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
};

}  // namespace game
