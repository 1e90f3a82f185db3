/*
 * Lets guard_rule choose the zombie's state and adds the groan heard after it falls idle. The
 * groan is a routine started on awakening and again when the rule reports a lost hero.
 */
#include "game/enemies/roster/ParasiteZombieController.h"

#include "game/audio/AudioManager.h"
#include "game/enemies/roster/GuardRule.h"

namespace game {

void ParasiteZombieController::Describe(engine::ClassBuilder<ParasiteZombieController>& b) {
    using C = ParasiteZombieController;
    EnemyGameObject::DescribeBase(b);
    b.Field("parasiteZombieState", &C::parasiteZombieState)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("chasePlayerStateData", &C::chasePlayerStateData)
        .Field("enemyAttackState", &C::enemyAttackState);
    DescribeSounds(b);
}

void ParasiteZombieController::OnEnemyAwake() {
    using S = ParasiteZombieState;
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::ChasePlayerState, &chasePlayerStateData);
    AddStateData(S::EnemyAttackState, &enemyAttackState);
    parasiteZombieState = ExecuteState(S::IdleEnemyState);
    // Started after the state is set, since the routine gives up unless it finds the zombie idle.
    StartRoutine(_PlayIdleSound());
}

void ParasiteZombieController::OnEnemyUpdate() {
    using S = ParasiteZombieState;
    // True only when a chase ended because the hero went out of sight. Idling after a blow, or
    // because play stopped, answers false and brings no groan.
    if (guard_rule::Update(*this, parasiteZombieState, S::IdleEnemyState, GameIsInPlay()))
        StartRoutine(_PlayIdleSound());
}

engine::Routine ParasiteZombieController::_PlayIdleSound() {
    if (parasiteZombieState != ParasiteZombieState::IdleEnemyState) co_return;
    co_await engine::WaitForSeconds(static_cast<float>(IdleSoundWait()));
    if (!idleEnemyStateData.idleSfx.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(idleEnemyStateData.idleSfx);
}

}  // namespace game
