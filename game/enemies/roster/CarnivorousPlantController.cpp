/*
 * Alternates between a wait and a strike for as long as the enemy is updated. Awake ties each
 * state to its record and enters the wait; update then swaps the two whenever stateFinished is
 * set. The spell is cast from OnAnimationAttack, apart from that swap.
 */
#include "game/enemies/roster/CarnivorousPlantController.h"

#include "game/spells/SpellHolderController.h"

namespace game {

void CarnivorousPlantController::Describe(engine::ClassBuilder<CarnivorousPlantController>& b) {
    using C = CarnivorousPlantController;
    EnemyGameObject::DescribeBase(b);
    b.Field("carnivorousPlantState", &C::carnivorousPlantState)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("enemyAttackStateData", &C::enemyAttackStateData);
    DescribeSounds(b);
}

void CarnivorousPlantController::OnEnemyAwake() {
    // Registers the address of the controller's own member, keyed by state, before the first state
    // is executed below.
    AddStateData(CarnivorousPlantState::IdleEnemyState, &idleEnemyStateData);
    AddStateData(CarnivorousPlantState::EnemyAttackState, &enemyAttackStateData);
    carnivorousPlantState = ExecuteState(CarnivorousPlantState::IdleEnemyState);
}

void CarnivorousPlantController::OnEnemyUpdate() {
    using S = CarnivorousPlantState;
    if (!stateFinished) return;
    // The else allows one swap per update, so a strike just begun is not ended in the same call.
    if (carnivorousPlantState == S::IdleEnemyState) carnivorousPlantState = ExecuteState(S::EnemyAttackState);
    else if (carnivorousPlantState == S::EnemyAttackState) carnivorousPlantState = ExecuteState(S::IdleEnemyState);
}

void CarnivorousPlantController::OnAnimationAttack() {
    if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
}

}  // namespace game
