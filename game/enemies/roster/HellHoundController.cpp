/*
 * Runs the hound between two states, idle and chase, and adds a bark that waits in a routine of
 * its own. The update, the damage handler and the routine share hellHoundState, while playingBark
 * keeps barks from overlapping.
 */
#include "game/enemies/roster/HellHoundController.h"

#include "engine/core/Random.h"
#include "game/audio/AudioManager.h"

namespace game {

void HellHoundController::Describe(engine::ClassBuilder<HellHoundController>& b) {
    using C = HellHoundController;
    EnemyGameObject::DescribeBase(b);
    b.Field("hellHoundState", &C::hellHoundState)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("chasePlayerStateData", &C::chasePlayerStateData)
        .Field("barkSfx", &C::barkSfx)
        .Field("playingBark", &C::playingBark);
    DescribeSounds(b);
}

void HellHoundController::OnEnemyAwake() {
    using S = HellHoundState;
    // No bark starts while this flag is set, so awakening clears whatever value it holds.
    playingBark = false;
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::ChasePlayerState, &chasePlayerStateData);
    hellHoundState = ExecuteState(S::IdleEnemyState);
}

void HellHoundController::OnEnemyUpdate() {
    using S = HellHoundState;
    if (!GameIsInPlay()) {
        if (hellHoundState != S::IdleEnemyState) hellHoundState = ExecuteState(S::IdleEnemyState);
        return;
    }
    // Losing sight ends a chase at once, finished or not, whereas starting one needs a finished
    // idle.
    if (hellHoundState == S::ChasePlayerState && !playerIsInVisionRange)
        hellHoundState = ExecuteState(S::IdleEnemyState);
    if (stateFinished && hellHoundState == S::IdleEnemyState && playerIsInVisionRange)
        hellHoundState = ExecuteState(S::ChasePlayerState);
    if (hellHoundState == S::ChasePlayerState && stateFinished) hellHoundState = ExecuteState(S::IdleEnemyState);
    if (!playingBark && IsTouchingAWall()) StartRoutine(_Bark());
}

void HellHoundController::OnTakeDamage() {
    RosterEnemy::OnTakeDamage();
    if (hellHoundState != HellHoundState::IdleEnemyState) hellHoundState = ExecuteState(HellHoundState::IdleEnemyState);
}

// One bark in three, a moment after it came up against a wall while idle.
engine::Routine HellHoundController::_Bark() {
    // Set before the wait, so that later frames against the same wall start no second routine.
    playingBark = true;
    if (hellHoundState == HellHoundState::IdleEnemyState) {
        co_await engine::WaitForSeconds(static_cast<float>(IdleSoundWait()));
        // The upper bound is left out, so the draw is -1, 0 or 1, and only 1 barks.
        if (engine::Random::Range(-1, 2) == 1 && !barkSfx.empty())
            if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(barkSfx);
    }
    playingBark = false;
}

}  // namespace game
