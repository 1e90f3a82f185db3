#pragma once
// Travels along the enemy's own route, looping or stopping at its last point.
#include "engine/core/Ref.h"
#include "game/enemies/EnemyState.h"

namespace game {

class EnemyAgentPlatformer2D;

struct FollowWayPointsStateData : EnemyStateData {
    float movementSpeed = 2;
    bool canLookAtPlayer = false;
    bool canRotateToTarget = false;  // kept for content; nothing turns the sprite towards the point
    bool checkIfIsLastPoint = false;
    static void Describe(engine::RecordBuilder<FollowWayPointsStateData>& b) {
        DescribeBase(b);
        b.Field("movementSpeed", &FollowWayPointsStateData::movementSpeed)
            .Field("canLookAtPlayer", &FollowWayPointsStateData::canLookAtPlayer)
            .Field("canRotateToTarget", &FollowWayPointsStateData::canRotateToTarget)
            .Field("checkIfIsLastPoint", &FollowWayPointsStateData::checkIfIsLastPoint);
    }
};

class FollowWayPointsState : public EnemyState {
public:
    static constexpr float ArrivedDistance = 0.5f;

    FollowWayPointsStateData* followWayPointsStateData = nullptr;
    engine::Ref<EnemyAgentPlatformer2D> enemyAgent;
    engine::Vector2 targetPosition{};

    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override;
};

}  // namespace game
