#pragma once
// Medusa glides to a random point of her arena and reports the move done on arrival.
#include "game/enemies/EnemyState.h"

namespace game {

struct MedusaMoveStateData : EnemyStateData {
    float moveSpeed = 0;  // the agent's speed on the way
    static void Describe(engine::RecordBuilder<MedusaMoveStateData>& b) {
        DescribeBase(b);
        b.Field("moveSpeed", &MedusaMoveStateData::moveSpeed);
    }
};

class MedusaMoveState : public EnemyState {
public:
    static constexpr float ArrivedDistance = 0.1f;

    MedusaMoveStateData* medusaMoveStateData = nullptr;

    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override {}
};

}  // namespace game
