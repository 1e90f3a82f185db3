#pragma once
// The skeleton soldiers' rule, and the steps of it the fish man shares: chase what it sees,
// strike in reach at most every two seconds, walk again when it has lost the hero.
// `E` is the enemy's state enumeration, which names the four behaviours alike.
#include "engine/core/Log.h"
#include "game/enemies/EnemyGameObject.h"

namespace game::soldier_rule {

inline constexpr float AttackStandBySeconds = 2;

// Chasing towards a drop: walk instead. Answers whether it did.
template <typename E>
bool WalkAtAFall(EnemyGameObject& e, E& state) {
    if (state != E::ChasePlayerState || !e.IsGoingToFall()) return false;
    state = e.ExecuteState(E::WalkOnGroundState);
    return true;
}

// Chasing, in reach, and rested: strike.
template <typename E>
void StrikeInReach(EnemyGameObject& e, E& state, bool walkedAtAFall) {
    if (state != E::ChasePlayerState || walkedAtAFall || !e.playerIsInAttackRange ||
        e.EnemyStateIsInStandBy(E::EnemyAttackState))
        return;
    engine::Log::Trace(e, "CHANGE EnemyAttackState");
    state = e.ExecuteState(E::EnemyAttackState);
    e.PutEnemyStateInStanBy(E::EnemyAttackState, AttackStandBySeconds);
}

// The strike is over: after the hero if it is still in sight, else back to walking.
template <typename E>
void AfterTheStrike(EnemyGameObject& e, E& state) {
    if (!e.stateFinished || state != E::EnemyAttackState) return;
    engine::Log::Trace(e, "FINISHED EnemyAttackState");
    if (e.playerIsInVisionRange) {
        engine::Log::Trace(e, "change ChasePlayerState");
        state = e.ExecuteState(E::ChasePlayerState);
    } else {
        engine::Log::Trace(e, "change WalkOnGroundState");
        state = e.ExecuteState(E::WalkOnGroundState);
    }
}

template <typename E>
void Awake(EnemyGameObject& e, E& state) {
    state = e.ExecuteState(E::WalkOnGroundState);
    e.PutEnemyStateInStanBy(E::EnemyAttackState, AttackStandBySeconds);
}

template <typename E>
void Update(EnemyGameObject& e, E& state) {
    const bool inSight = e.playerIsInVisionRange;
    if (inSight && state == E::WalkOnGroundState) state = e.ExecuteState(E::ChasePlayerState);
    if (e.stateFinished && state == E::IdleEnemyState)
        state = e.ExecuteState(inSight ? E::ChasePlayerState : E::WalkOnGroundState);
    const bool walked = WalkAtAFall(e, state);
    StrikeInReach(e, state, walked);
    if (!e.stateFinished) return;
    if (inSight) {
        // Arrived while the strike still rests: wait a moment, then chase again.
        if (state == E::ChasePlayerState && e.EnemyStateIsInStandBy(E::EnemyAttackState))
            state = e.ExecuteState(E::IdleEnemyState);
        if (!e.stateFinished) return;
    }
    AfterTheStrike(e, state);
}

}  // namespace game::soldier_rule
