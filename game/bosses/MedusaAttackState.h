#pragma once
// Medusa turns to the hero and casts; the spell itself leaves on the attack animation's event.
// The attack lasts exitTime of its record; her AttackWarning shows from its start to the cast.
#include "engine/core/Routine.h"
#include "game/enemies/EnemyState.h"

namespace game {

class EnemyGameObject;

struct MedusaAttackStateData : EnemyStateData {
    static void Describe(engine::RecordBuilder<MedusaAttackStateData>& b) { DescribeBase(b); }
};

class MedusaAttackState : public EnemyState {
public:
    // Her cast poses are held longer than drawn until the spell leaves, so the wind-up shows
    // for more than 0.4 s even when the attack follows a rest, with no slide to warn during.
    static constexpr float WindUpAnimationSpeed = 0.75f;

    MedusaAttackStateData* medusaAttackStateData = nullptr;

    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override;
    // The cast: the rest of the animation plays as drawn.
    static void EndWindUp(EnemyGameObject& enemy);

private:
    engine::Routine Exit();
};

}  // namespace game
