#pragma once
// An eyeball that rolls along the ground, turning at edges and walls; hurts by touch.
#include "game/enemies/behaviours/RollOnGroundState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class EyeballController : public RosterEnemy {
public:
    static void Describe(engine::ClassBuilder<EyeballController>& b);

    RollOnGroundStateData rollOnGroundStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override {}  // one behaviour, no rule
};

}  // namespace game
