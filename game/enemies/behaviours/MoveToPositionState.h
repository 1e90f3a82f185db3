/*
 * Declares the journey's record, with its optional goal, and the state that passes it to the agent
 * and waits for arrival.
 */
#pragma once
// Travels to a point (the record's, or where the hero stood at the start) and reports arrival.
#include <optional>

#include "game/enemies/EnemyState.h"
#include "game/enemies/behaviours/OptionalField.h"

namespace game {

struct MoveToPositionStateData : EnemyStateData {
    float speed = 2;
    bool freezeX = false, freezeY = false;
    // Empty differs from a zero vector: null in content selects the hero's position, while (0, 0)
    // is a real goal.
    std::optional<engine::Vector2> targetPosition;
    static void Describe(engine::RecordBuilder<MoveToPositionStateData>& b) {
        DescribeBase(b);
        b.Field("speed", &MoveToPositionStateData::speed)
            .Field("freezeX", &MoveToPositionStateData::freezeX)
            .Field("freezeY", &MoveToPositionStateData::freezeY)
            .Field("targetPosition", &MoveToPositionStateData::targetPosition);
    }
};

class MoveToPositionState : public EnemyState {
public:
    // The limit is inclusive and measured by the agent's distance to its target.
    static constexpr float ArrivedDistance = 0.2f;

    MoveToPositionStateData* moveToPositionStateData = nullptr;
    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override {}
};

}  // namespace game
