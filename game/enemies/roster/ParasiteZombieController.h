#pragma once
// A zombie ridden by a parasite: stands groaning until it sees the hero, then chases it and
// strikes on arrival. It idles while the game is not being played.
#include "game/enemies/behaviours/ChasePlayerState.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class ParasiteZombieController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(ParasiteZombieState, int, Inactive = 0, IdleEnemyState = 1, ChasePlayerState = 2,
                           EnemyAttackState = 3)
    static void Describe(engine::ClassBuilder<ParasiteZombieController>& b);

    ParasiteZombieState parasiteZombieState = ParasiteZombieState::Inactive;
    IdleEnemyStateData idleEnemyStateData;
    ChasePlayerStateData chasePlayerStateData;
    EnemyAttackStateData enemyAttackState;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;

private:
    engine::Routine _PlayIdleSound();
};

}  // namespace game
