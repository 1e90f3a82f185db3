#pragma once
// A bat that flies a wave across the room; hurts by touch.
#include "game/enemies/roster/RosterEnemy.h"
#include "game/enemies/behaviours/FlySinState.h"

namespace game {

class VampireBatController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(VampireBatState, int, Inactive = 0, FlySinState = 1)
    static void Describe(engine::ClassBuilder<VampireBatController>& b);

    VampireBatState vampireBatState = VampireBatState::Inactive;
    FlySinStateData flySinStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override {}  // one behaviour, no rule
};

}  // namespace game
