#pragma once
// The axe knights' cycle: idle, walk the way points, idle, then strike standing (11 times in
// 20) or crouch and strike low, and round again. `E` names the five behaviours alike.
#include "engine/core/Random.h"
#include "game/enemies/EnemyGameObject.h"

namespace game::axe_knight_rule {

template <typename E>
void Awake(EnemyGameObject& e, E& state) {
    // Awakening runs more than once before the first frame: count its first idle as one, so
    // the cycle begins with the round of way points.
    e.RestartState(E::IdleEnemyState);
    state = e.ExecuteState(E::IdleEnemyState);
}

template <typename E>
void Update(EnemyGameObject& e, E& state) {
    if (!e.stateFinished) return;
    if (state == E::IdleEnemyState && e.GetTimesStateExecuted(E::IdleEnemyState) == 1)
        state = e.ExecuteState(E::FollowWayPointsState);
    if (!e.stateFinished) return;
    if (state == E::FollowWayPointsState) {
        state = e.ExecuteState(E::IdleEnemyState);
        if (!e.stateFinished) return;
    }
    if (state == E::IdleEnemyState && e.GetTimesStateExecuted(E::IdleEnemyState) == 2) {
        state = e.ExecuteState(engine::Random::Range(-10, 10) <= 0 ? E::EnemyAttackState : E::CrouchEnemyState);
        e.RestartState(E::IdleEnemyState);
    }
    if (!e.stateFinished) return;
    if (state == E::CrouchEnemyState) {
        state = e.ExecuteState(E::CrouchAttackEnemyState);
        if (!e.stateFinished) return;
    }
    if (state == E::EnemyAttackState || state == E::CrouchAttackEnemyState) state = e.ExecuteState(E::IdleEnemyState);
}

}  // namespace game::axe_knight_rule
