#pragma once
// A rooted plant with jaws: it waits, then snaps and spits at the hero, again and again.
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class CarnivorousPlantController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(CarnivorousPlantState, int, Inactive = 0, IdleEnemyState = 1, EnemyAttackState = 2)
    static void Describe(engine::ClassBuilder<CarnivorousPlantController>& b);

    CarnivorousPlantState carnivorousPlantState = CarnivorousPlantState::Inactive;
    IdleEnemyStateData idleEnemyStateData;
    EnemyAttackStateData enemyAttackStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
    void OnAnimationAttack() override;
};

}  // namespace game
