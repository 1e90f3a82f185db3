#pragma once
// Flies straight ahead with a vertical bob.
#include "game/enemies/EnemyState.h"

namespace game {

struct FlySinStateData : EnemyStateData {
    float speed = 2;
    float period = 2;     // angular speed of the bob, radians per second
    float amplitude = 2;  // peak vertical speed
    static void Describe(engine::RecordBuilder<FlySinStateData>& b) {
        DescribeBase(b);
        b.Field("speed", &FlySinStateData::speed)
            .Field("period", &FlySinStateData::period)
            .Field("amplitude", &FlySinStateData::amplitude);
    }
};

class FlySinState : public EnemyState {
public:
    FlySinStateData* flySinStateData = nullptr;
    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override;
};

}  // namespace game
