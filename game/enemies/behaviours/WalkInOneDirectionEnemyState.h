#pragma once
// Shows its walk clip and moves nothing: the travel is the caller's.
#include "game/enemies/EnemyState.h"

namespace game {

struct WalkInOneDirectionEnemyStateData : EnemyStateData {
    engine::AnimationClipRef animationWalk;
    static void Describe(engine::RecordBuilder<WalkInOneDirectionEnemyStateData>& b) {
        DescribeBase(b);
        b.Field("animationWalk", &WalkInOneDirectionEnemyStateData::animationWalk);
    }
};

class WalkInOneDirectionEnemyState : public EnemyState {
public:
    WalkInOneDirectionEnemyStateData* walkInOneDirectionEnemyStateData = nullptr;
    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override {}
};

}  // namespace game
