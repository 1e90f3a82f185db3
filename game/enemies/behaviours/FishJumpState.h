#pragma once
// A leap straight up out of the water; the body becomes solid on the way down.
#include "game/enemies/EnemyState.h"

namespace game {

struct FishJumpStateData : EnemyStateData {
    float jumpForce = 10;
    engine::AudioClipRef jumpSfx;
    static void Describe(engine::RecordBuilder<FishJumpStateData>& b) {
        DescribeBase(b);
        b.Field("jumpForce", &FishJumpStateData::jumpForce).Field("jumpSfx", &FishJumpStateData::jumpSfx);
    }
};

class FishJumpState : public EnemyState {
public:
    FishJumpStateData* fishJumpStateData = nullptr;
    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override {}
};

}  // namespace game
