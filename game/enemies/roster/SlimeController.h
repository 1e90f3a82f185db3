#pragma once
// A slime that hops along the ground; hurts by touch.
#include "game/enemies/roster/RosterEnemy.h"
#include "game/enemies/behaviours/MoveJumpingOnGroundState.h"

namespace game {

class SlimeController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(SlimeState, int, Inactive = 0, MoveJumpingOnGroundState = 1)
    static void Describe(engine::ClassBuilder<SlimeController>& b);

    SlimeState slimeState = SlimeState::Inactive;
    MoveJumpingOnGroundStateData moveJumpingOnGroundStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override {}  // one behaviour, no rule
};

}  // namespace game
