#pragma once
// A wolf: runs its platform back and forth, turning at edges and walls; hurts by touch.
#include "game/enemies/roster/RosterEnemy.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"

namespace game {

class WolfController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(WolfState, int, Inactive = 0, WalkOnGroundState = 1)
    static void Describe(engine::ClassBuilder<WolfController>& b);

    WolfState wolfState = WolfState::Inactive;
    WalkOnGroundStateData walkOnGroundStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override {}  // one behaviour, no rule
};

}  // namespace game
