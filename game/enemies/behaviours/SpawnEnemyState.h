#pragma once
// A rise from the ground: its record's start clip, sound and exit time do all the showing.
#include "game/enemies/EnemyState.h"

namespace game {

struct SpawnEnemyStateData : EnemyStateData {
    static void Describe(engine::RecordBuilder<SpawnEnemyStateData>& b) { DescribeBase(b); }
};

class SpawnEnemyState : public EnemyState {
public:
    SpawnEnemyStateData* spawnEnemyStateData = nullptr;
    void OnStateStart() override { spawnEnemyStateData = DataAs<SpawnEnemyStateData>(); }
    void OnStateUpdate() override {}
    void OnStateExit() override {}
};

}  // namespace game
