#pragma once
// The posture is the record's start clip and the end its exit time: nothing of its own.
#include "game/enemies/EnemyState.h"

namespace game {

struct CrouchAttackEnemyStateData : EnemyStateData {
    static void Describe(engine::RecordBuilder<CrouchAttackEnemyStateData>& b) { DescribeBase(b); }
};

class CrouchAttackEnemyState : public EnemyState {
public:
    CrouchAttackEnemyStateData* crouchAttackEnemyStateData = nullptr;
    void OnStateStart() override { crouchAttackEnemyStateData = DataAs<CrouchAttackEnemyStateData>(); }
    void OnStateUpdate() override {}
    void OnStateExit() override {}
};

}  // namespace game
