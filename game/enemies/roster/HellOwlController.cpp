/*
 * Takes the owl once through idle, chase, attack and flight, each step waiting for stateFinished.
 * No branch leaves MoveToPositionState, so the flight is the last step. The wave movement is
 * switched alongside the states: on while idling, chasing and leaving, off for the attack.
 */
#include "game/enemies/roster/HellOwlController.h"

#include "game/player/PlayerController.h"
#include "game/spells/SpellHolderController.h"

namespace game {

void HellOwlController::Describe(engine::ClassBuilder<HellOwlController>& b) {
    using C = HellOwlController;
    EnemyGameObject::DescribeBase(b);
    b.Field("hellOwlState", &C::hellOwlState)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("chasePlayerStateData", &C::chasePlayerStateData)
        .Field("enemyAttackStateData", &C::enemyAttackStateData)
        .Field("moveToPositionStateData", &C::moveToPositionStateData)
        .Field("enemyWaveStaticMovement", &C::enemyWaveStaticMovement);
    DescribeSounds(b);
}

void HellOwlController::OnEnemyAwake() {
    using S = HellOwlState;
    if (!enemyWaveStaticMovement.Get()) enemyWaveStaticMovement = GetComponentInChildren<EnemyWaveStaticMovement>();
    const engine::Vector3 p = transform()->position();
    // Measured from where the owl awakens, not from where its swoop ends: awakening at height 3
    // gives a target at height 23, with the same x.
    moveToPositionStateData.targetPosition = engine::Vector2{p.x, p.y + FlyAwayHeight};
    if (SpellHolderController* holder = GetComponent<SpellHolderController>())
        if (PlayerController* hero = Player()) holder->SetTarget(hero->transform());
    Sway(true);
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::ChasePlayerState, &chasePlayerStateData);
    AddStateData(S::EnemyAttackState, &enemyAttackStateData);
    AddStateData(S::MoveToPositionState, &moveToPositionStateData);
    // Awakening runs more than once before the first frame: count its first idle as one, so
    // the owl does leave it.
    RestartState(S::IdleEnemyState);
    // A repeated awakening executes the state already held, and only an Inactive owl is given
    // idle.
    hellOwlState = ExecuteState(hellOwlState == S::Inactive ? S::IdleEnemyState : hellOwlState);
}

void HellOwlController::OnEnemyUpdate() {
    using S = HellOwlState;
    if (!stateFinished) return;
    // The count must be exactly one, so an owl that idles a second time would not swoop again.
    if (hellOwlState == S::IdleEnemyState && GetTimesStateExecuted(S::IdleEnemyState) == 1) {
        Sway(true);
        hellOwlState = ExecuteState(S::ChasePlayerState);
    }
    // ExecuteState may have changed stateFinished, so it is read again before the next step can
    // follow in the same frame.
    if (!stateFinished) return;
    if (hellOwlState == S::ChasePlayerState) {
        Sway(false);
        hellOwlState = ExecuteState(S::EnemyAttackState);
        if (!stateFinished) return;
    }
    if (hellOwlState == S::EnemyAttackState) {
        Sway(true);
        hellOwlState = ExecuteState(S::MoveToPositionState);
    }
}

void HellOwlController::OnAnimationAttack() {
    if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
}

void HellOwlController::Sway(bool on) {
    if (EnemyWaveStaticMovement* wave = enemyWaveStaticMovement.Get()) {
        if (on) wave->StartMove();
        else wave->StopMove();
    }
}

}  // namespace game
