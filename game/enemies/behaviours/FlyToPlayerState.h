/*
 * Pairs the pursuit's tuning record with a state that passes it to the agent on start. Update and
 * exit are empty, so leaving the state does not itself stop the travel.
 */
#pragma once
// Homes on the hero, keeping an offset beside it; never finishes by itself.
#include "game/enemies/EnemyState.h"

namespace game {

struct FlyToPlayerStateData : EnemyStateData {
    float speed = 2;
    // The zero default aims at the hero itself.
    engine::Vector2 targetOffset{};
    bool freezeX = false, freezeY = false;
    static void Describe(engine::RecordBuilder<FlyToPlayerStateData>& b) {
        DescribeBase(b);
        b.Field("speed", &FlyToPlayerStateData::speed)
            .Field("targetOffset", &FlyToPlayerStateData::targetOffset)
            .Field("freezeX", &FlyToPlayerStateData::freezeX)
            .Field("freezeY", &FlyToPlayerStateData::freezeY);
    }
};

class FlyToPlayerState : public EnemyState {
public:
    FlyToPlayerStateData* flyToPlayerStateData = nullptr;
    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override {}
};

}  // namespace game
