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
    // The warning of the cast that follows starts this long before she arrives; it ends when
    // the spell leaves, at the latest this long after.
    static constexpr float WarningLeadSeconds = 0.25f;
    static constexpr float MaxWindUpSeconds = 1.5f;

    MedusaMoveStateData* medusaMoveStateData = nullptr;

    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override {}
};

}  // namespace game
