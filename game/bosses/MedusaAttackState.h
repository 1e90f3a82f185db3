#pragma once
// Medusa turns to the hero and casts; the spell itself leaves on the attack animation's event.
// The attack lasts exitTime of its record; her AttackWarning shows from its start to the cast.
#include "engine/core/Routine.h"
#include "game/enemies/EnemyState.h"

namespace game {

struct MedusaAttackStateData : EnemyStateData {
    static void Describe(engine::RecordBuilder<MedusaAttackStateData>& b) { DescribeBase(b); }
};

class MedusaAttackState : public EnemyState {
public:
    MedusaAttackStateData* medusaAttackStateData = nullptr;

    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override {}

private:
    engine::Routine Exit();
};

}  // namespace game
