/*
 * Takes a flying enemy through idle, chase and lunge, one after the other. Awake finds the swaying
 * component, sets it going and enters the first state; update moves on each time stateFinished is
 * set. The sway runs during idle and chase and is stopped for the lunge. No step leads out of the
 * lunge, so the sequence is run once.
 */
#include "game/enemies/roster/FlyDemonController.h"

namespace game {

void FlyDemonController::Describe(engine::ClassBuilder<FlyDemonController>& b) {
    using C = FlyDemonController;
    EnemyGameObject::DescribeBase(b);
    b.Field("flyDemonState", &C::flyDemonState)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("chasePlayerStateData", &C::chasePlayerStateData)
        .Field("parabolicLungeFlyStateData", &C::parabolicLungeFlyStateData)
        .Field("enemyWaveStaticMovement", &C::enemyWaveStaticMovement);
    DescribeSounds(b);
}

void FlyDemonController::OnEnemyAwake() {
    using S = FlyDemonState;
    // A component set beforehand is kept; the children are searched just when there is none.
    if (!enemyWaveStaticMovement.Get()) enemyWaveStaticMovement = GetComponentInChildren<EnemyWaveStaticMovement>();
    Sway(true);
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::ChasePlayerState, &chasePlayerStateData);
    AddStateData(S::ParabolicLungeFlyState, &parabolicLungeFlyStateData);
    // Awakening runs more than once before the first frame: count its first idle as one, so
    // the demon does leave it.
    RestartState(S::IdleEnemyState);
    // A state set beforehand is entered directly: waking in ChasePlayerState goes on to the lunge
    // without the idle.
    flyDemonState = ExecuteState(flyDemonState == S::Inactive ? S::IdleEnemyState : flyDemonState);
}

void FlyDemonController::OnEnemyUpdate() {
    using S = FlyDemonState;
    if (!stateFinished) return;
    // The count must be exactly 1; an idle run a second time would not be left here.
    if (flyDemonState == S::IdleEnemyState && GetTimesStateExecuted(S::IdleEnemyState) == 1) {
        Sway(true);
        flyDemonState = ExecuteState(S::ChasePlayerState);
    }
    // Asks stateFinished again because the switch above may have just begun the chase.
    if (flyDemonState == S::ChasePlayerState && stateFinished) {
        // Stopped before the lunge begins, so that the two do not move the demon together.
        Sway(false);
        flyDemonState = ExecuteState(S::ParabolicLungeFlyState);
    }
}

void FlyDemonController::Sway(bool on) {
    // With no swaying component both calls do nothing, and the states run as before.
    if (EnemyWaveStaticMovement* wave = enemyWaveStaticMovement.Get()) {
        if (on) wave->StartMove();
        else wave->StopMove();
    }
}

}  // namespace game
