#pragma once
// A wolf man: prowls its platform, runs at the hero it sees, and leaps when the hero is close
// ahead; a blocked way sends it back to prowling.
#include "game/enemies/behaviours/ChasePlayerState.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class WolfManController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(WolfManState, int, Inactive = 0, WalkOnGroundState = 1, ChasePlayerState = 2)
    static void Describe(engine::ClassBuilder<WolfManController>& b);

    static constexpr float LeapWindUpSeconds = 1;

    WolfManState wolfManState = WolfManState::Inactive;
    WalkOnGroundStateData walkOnGroundStateData;
    ChasePlayerStateData chasePlayerStateData;
    engine::Ref<LayerChecker> jumpRange;
    float jumpForce = 3;
    bool isJumping = false;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
    void OwnProbes(std::vector<engine::Ref<LayerChecker>*>& slots) override { slots.push_back(&jumpRange); }

private:
    engine::Routine _Leap();
};

}  // namespace game
