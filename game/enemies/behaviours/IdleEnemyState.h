#pragma once
// Stands where it is; the agent keeps whatever travel it had.
#include "game/enemies/EnemyState.h"

namespace game {

struct IdleEnemyStateData : EnemyStateData {
    engine::AudioClipRef idleSfx;
    static void Describe(engine::RecordBuilder<IdleEnemyStateData>& b) {
        DescribeBase(b);
        b.Field("idleSfx", &IdleEnemyStateData::idleSfx);
    }
};

class IdleEnemyState : public EnemyState {
public:
    IdleEnemyStateData* idleEnemyStateData = nullptr;
    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override {}
};

}  // namespace game
