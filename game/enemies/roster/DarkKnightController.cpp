/*
 * Moves a knight between its round, a chase, a strike and a rest. Sight and a blocked way can
 * switch round and chase at any moment, while the other changes wait for stateFinished. Strikes
 * and finished chases both lead to the rest, and the end of the rest is where the next action is
 * chosen.
 */
#include "game/enemies/roster/DarkKnightController.h"

namespace game {

void DarkKnightController::Describe(engine::ClassBuilder<DarkKnightController>& b) {
    using C = DarkKnightController;
    EnemyGameObject::DescribeBase(b);
    b.Field("darkKnightState", &C::darkKnightState)
        .Field("enemyAttackStateData", &C::enemyAttackStateData)
        .Field("chasePlayerStateData", &C::chasePlayerStateData)
        .Field("followWayPointsData", &C::followWayPointsData)
        .Field("idleEnemyStateData", &C::idleEnemyStateData);
    DescribeSounds(b);
}

void DarkKnightController::OnEnemyAwake() {
    using S = DarkKnightState;
    AddStateData(S::EnemyAttackState, &enemyAttackStateData);
    AddStateData(S::ChasePlayerState, &chasePlayerStateData);
    AddStateData(S::FollowWayPointsState, &followWayPointsData);
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    darkKnightState = ExecuteState(S::FollowWayPointsState);
}

void DarkKnightController::OnEnemyUpdate() {
    using S = DarkKnightState;
    // Taken once, so the whole update decides on one reading of sight.
    const bool inSight = playerIsInVisionRange;
    if (inSight && darkKnightState == S::FollowWayPointsState) darkKnightState = ExecuteState(S::ChasePlayerState);
    // Runs straight after the test above: with the hero in sight but the way blocked, a walking
    // knight enters the chase and returns to its round in the same update.
    if (darkKnightState == S::ChasePlayerState && (WayIsBlocked() || !inSight))
        darkKnightState = ExecuteState(S::FollowWayPointsState);
    if (!stateFinished) return;
    if (darkKnightState == S::EnemyAttackState) {
        darkKnightState = ExecuteState(S::IdleEnemyState);
        // A rest that has begun leaves here and plays out over later updates; one that is finished
        // at once goes on to the choice below.
        if (!stateFinished) return;
    }
    if (darkKnightState == S::ChasePlayerState) {
        darkKnightState = ExecuteState(S::IdleEnemyState);
        if (!stateFinished) return;
    }
    if (darkKnightState == S::EnemyAttackState)
        darkKnightState = ExecuteState(inSight ? S::ChasePlayerState : S::IdleEnemyState);
    if (stateFinished && darkKnightState == S::IdleEnemyState) {
        // Reach is tested before sight, since a hero close enough to cut is usually seen too and
        // would otherwise just be chased.
        if (playerIsInAttackRange) darkKnightState = ExecuteState(S::EnemyAttackState);
        else if (inSight) darkKnightState = ExecuteState(S::ChasePlayerState);
        else darkKnightState = ExecuteState(S::FollowWayPointsState);
    }
}

}  // namespace game
