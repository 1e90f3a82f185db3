/*
 * Alternates between facing the hero and thrusting. A thrust needs the hero in attack range, a
 * finished look and no standby left from the previous thrust.
 */
#include "game/enemies/roster/LanceKnightController.h"

#include "engine/core/Random.h"

namespace game {

void LanceKnightController::Describe(engine::ClassBuilder<LanceKnightController>& b) {
    using C = LanceKnightController;
    EnemyGameObject::DescribeBase(b);
    b.Field("lanceKnightState", &C::lanceKnightState)
        .Field("lanceKnightAttackStateData", &C::lanceKnightAttackStateData)
        .Field("lookAtPlayerStateData", &C::lookAtPlayerStateData);
    DescribeSounds(b);
}

void LanceKnightController::OnEnemyAwake() {
    AddStateData(LanceKnightState::LanceKnightAttackState, &lanceKnightAttackStateData);
    AddStateData(LanceKnightState::LookAtPlayerState, &lookAtPlayerStateData);
    lanceKnightState = ExecuteState(LanceKnightState::LookAtPlayerState);
}

void LanceKnightController::OnEnemyUpdate() {
    using S = LanceKnightState;
    if (playerIsInAttackRange) {
        if (!stateFinished) return;
        if (lanceKnightState == S::LookAtPlayerState && !EnemyStateIsInStandBy(S::LanceKnightAttackState))
            lanceKnightState = ExecuteState(S::LanceKnightAttackState);
    }
    // Kept outside the range test, so a thrust that ends after the hero has stepped away still
    // returns to facing it.
    if (stateFinished && lanceKnightState == S::LanceKnightAttackState) {
        // The rest, between 1.5 and 2.5 seconds, blocks only the thrust, so the knight goes on
        // turning meanwhile.
        PutEnemyStateInStanBy(S::LanceKnightAttackState, engine::Random::Range(RestMinSeconds, RestMaxSeconds));
        lanceKnightState = ExecuteState(S::LookAtPlayerState);
    }
}

}  // namespace game
