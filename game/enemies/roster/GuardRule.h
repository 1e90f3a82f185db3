#pragma once
// The guards' rule (the soldier and the parasite zombie): idle or patrol until the hero is
// seen, chase it, strike on arrival, idle again when it is lost, and idle whenever the game
// is not being played. `E` names IdleEnemyState, ChasePlayerState and EnemyAttackState.
#include "game/enemies/EnemyGameObject.h"

namespace game::guard_rule {

// Steps 2 to 6; `first` is the state the guard began in. Answers whether it lost the hero
// this frame (the guard then starts its idle sound).
template <typename E>
bool Update(EnemyGameObject& e, E& state, E first, bool inPlay) {
    if (!inPlay) {
        if (state != E::IdleEnemyState) state = e.ExecuteState(E::IdleEnemyState);
        return false;
    }
    const bool inSight = e.playerIsInVisionRange;
    if (inSight && e.stateFinished && (state == first || state == E::IdleEnemyState))
        state = e.ExecuteState(E::ChasePlayerState);
    bool lost = false;
    if (!inSight && state == E::ChasePlayerState) {
        state = e.ExecuteState(E::IdleEnemyState);
        lost = true;
    }
    if (!e.stateFinished) return lost;
    if (state == E::EnemyAttackState) {
        state = e.ExecuteState(E::IdleEnemyState);
        if (!e.stateFinished) return lost;
    }
    if (state == E::ChasePlayerState) state = e.ExecuteState(E::EnemyAttackState);
    return lost;
}

}  // namespace game::guard_rule
