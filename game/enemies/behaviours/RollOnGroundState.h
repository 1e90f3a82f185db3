#pragma once
// Rolls along the ground, spinning its sprite; takes its direction again on each landing.
#include "game/enemies/EnemyState.h"

namespace game {

struct RollOnGroundStateData : EnemyStateData {
    float speed = 3;
    float rollingSpeed = 3;  // degrees per second
    static void Describe(engine::RecordBuilder<RollOnGroundStateData>& b) {
        DescribeBase(b);
        b.Field("speed", &RollOnGroundStateData::speed).Field("rollingSpeed", &RollOnGroundStateData::rollingSpeed);
    }
};

class RollOnGroundState : public EnemyState {
public:
    RollOnGroundStateData* rollOnGroundStateData = nullptr;
    bool rolling = false;

    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override {}
};

}  // namespace game
