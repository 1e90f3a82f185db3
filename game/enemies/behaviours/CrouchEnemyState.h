#pragma once
// The posture is the record's start clip and the end its exit time: nothing of its own.
#include "game/enemies/EnemyState.h"

namespace game {

struct CrouchEnemyStateData : EnemyStateData {
    static void Describe(engine::RecordBuilder<CrouchEnemyStateData>& b) { DescribeBase(b); }
};

class CrouchEnemyState : public EnemyState {
public:
    CrouchEnemyStateData* crouchEnemyStateData = nullptr;
    void OnStateStart() override { crouchEnemyStateData = DataAs<CrouchEnemyStateData>(); }
    void OnStateUpdate() override {}
    void OnStateExit() override {}
};

}  // namespace game
