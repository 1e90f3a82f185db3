#pragma once
// A floating eye that drifts after the hero wherever it goes; hurts by touch.
#include "game/enemies/roster/RosterEnemy.h"
#include "game/enemies/behaviours/FlyToPlayerState.h"

namespace game {

class GhostlyEyeballController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(GhostlyEyeballState, int, Inactive = 0, FlyToPlayerState = 1)
    static void Describe(engine::ClassBuilder<GhostlyEyeballController>& b);

    GhostlyEyeballState ghostlyEyeballState = GhostlyEyeballState::Inactive;
    FlyToPlayerStateData flyToPlayerStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override {}  // one behaviour, no rule
};

}  // namespace game
