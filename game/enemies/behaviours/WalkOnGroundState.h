#pragma once
// Back and forth along a platform: turns at an edge or a block, or jumps a block when it may.
#include "game/enemies/EnemyState.h"

namespace game {

struct WalkOnGroundStateData : EnemyStateData {
    float speed = 3;
    float changeDirectionTime = -1;  // > 0: turn once after this long
    float jumpForce = 5;
    bool canJump = false;
    static void Describe(engine::RecordBuilder<WalkOnGroundStateData>& b) {
        DescribeBase(b);
        b.Field("speed", &WalkOnGroundStateData::speed)
            .Field("changeDirectionTime", &WalkOnGroundStateData::changeDirectionTime)
            .Field("jumpForce", &WalkOnGroundStateData::jumpForce)
            .Field("canJump", &WalkOnGroundStateData::canJump);
    }
};

class WalkOnGroundState : public EnemyState {
public:
    WalkOnGroundStateData* walkOnGroundStateData = nullptr;
    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override {}

private:
    void ChangeDirection();
    engine::Routine _ChangeDirectionAfter(float seconds);
};

}  // namespace game
