/*
 * Declares the patrol behaviour and the record that tunes it. Describe lists the record's fields
 * for the engine's builder; the state reads them through patrolStateData, which its start fills
 * in.
 */
#pragma once
// Walks between the points of a route, resting at each.
#include "engine/core/Ref.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/WayPointManager.h"

namespace game {

struct PatrolStateData : EnemyStateData {
    engine::AnimationClipRef animationIdle;
    // Copied to the agent once, at the state's start, so a later change waits for the next start.
    float moveSpeed = 0;
    engine::Ref<WayPointManager> wayPointManager;
    float changePositionDelay = 0;
    static void Describe(engine::RecordBuilder<PatrolStateData>& b) {
        DescribeBase(b);
        b.Field("animationIdle", &PatrolStateData::animationIdle)
            .Field("moveSpeed", &PatrolStateData::moveSpeed)
            .Field("wayPointManager", &PatrolStateData::wayPointManager)
            .Field("changePositionDelay", &PatrolStateData::changePositionDelay);
    }
};

class PatrolState : public EnemyState {
public:
    // Being nearer than this counts as arrived: 1.1 does, 1.2 does not.
    static constexpr float ArrivedDistance = 1.2f;

    PatrolStateData* patrolStateData = nullptr;
    engine::Vector3 currentPoint{};
    bool wait_ = false;

    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override;

private:
    engine::Routine _ChangePosition();
};

}  // namespace game
