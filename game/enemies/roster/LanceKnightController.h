#pragma once
// A knight with a lance behind a raised shield: it turns to face the hero and, in reach,
// thrusts, then rests a moment before the next. Direct hits meet the shield.
#include "game/enemies/behaviours/LanceKnightAttackState.h"
#include "game/enemies/behaviours/LookAtPlayerState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class LanceKnightController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(LanceKnightState, int, Inactive = 0, LanceKnightAttackState = 1, LookAtPlayerState = 2)
    static void Describe(engine::ClassBuilder<LanceKnightController>& b);

    static constexpr float RestMinSeconds = 1.5f, RestMaxSeconds = 2.5f;

    LanceKnightState lanceKnightState = LanceKnightState::Inactive;
    LanceKnightAttackStateData lanceKnightAttackStateData;
    LookAtPlayerStateData lookAtPlayerStateData;

    void OnEnemyAwake() override;
    void OnEnemyStart() override { EnemyStartDeffense(); }
    void OnEnemyUpdate() override;
};

}  // namespace game
