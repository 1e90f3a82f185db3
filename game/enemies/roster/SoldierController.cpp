/*
 * Runs a guard out of four behaviours whose data it hands to the enemy base on waking, patrol
 * first. Each update passes the current state by name to the shared guard rule, and a true answer
 * starts the idle sound routine. That routine reads the same soldierState to decide whether to
 * make a sound.
 */
#include "game/enemies/roster/SoldierController.h"

#include "game/audio/AudioManager.h"
#include "game/enemies/roster/GuardRule.h"

namespace game {

void SoldierController::Describe(engine::ClassBuilder<SoldierController>& b) {
    using C = SoldierController;
    EnemyGameObject::DescribeBase(b);
    b.Field("soldierState", &C::soldierState)
        .Field("weaponController", &C::weaponController)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("chasePlayerStateData", &C::chasePlayerStateData)
        .Field("enemyAttackState", &C::enemyAttackState)
        .Field("patrolStateData", &C::patrolStateData);
    DescribeSounds(b);
}

void SoldierController::OnEnemyAwake() {
    using S = SoldierState;
    // All four data blocks are registered before the first ExecuteState; the pointers are to
    // members, so they live as long as the controller.
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::ChasePlayerState, &chasePlayerStateData);
    AddStateData(S::EnemyAttackState, &enemyAttackState);
    AddStateData(S::PatrolState, &patrolStateData);
    soldierState = ExecuteState(S::PatrolState);
    StartRoutine(_PlayIdleSound());  // silent: it begins on patrol
}

// Once it has seen the hero it never patrols again: lost, it idles where it stands.
void SoldierController::OnEnemyUpdate() {
    if (guard_rule::Update(*this, soldierState, SoldierState::PatrolState, GameIsInPlay()))
        StartRoutine(_PlayIdleSound());
}

// One wait and one sound for each start: there is no loop, so another mutter needs the guard rule
// to answer true again.
engine::Routine SoldierController::_PlayIdleSound() {
    if (soldierState != SoldierState::IdleEnemyState) co_return;
    co_await engine::WaitForSeconds(static_cast<float>(IdleSoundWait()));
    if (!idleEnemyStateData.idleSfx.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(idleEnemyStateData.idleSfx);
}

}  // namespace game
