/*
 * Alternates between an idle and a strike, starting from the idle. Awake registers both records
 * and enters the first state; update waits for stateFinished before each change. The cast goes
 * through OnAnimationAttack and needs a spell holder on the object.
 */
#include "game/enemies/roster/DemonHeadController.h"

#include "game/spells/SpellHolderController.h"

namespace game {

void DemonHeadController::Describe(engine::ClassBuilder<DemonHeadController>& b) {
    using C = DemonHeadController;
    EnemyGameObject::DescribeBase(b);
    b.Field("demonHeadState", &C::demonHeadState)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("enemyAttackStateData", &C::enemyAttackStateData);
    DescribeSounds(b);
}

void DemonHeadController::OnEnemyAwake() {
    AddStateData(DemonHeadState::IdleEnemyState, &idleEnemyStateData);
    AddStateData(DemonHeadState::EnemyAttackState, &enemyAttackStateData);
    demonHeadState = ExecuteState(DemonHeadState::IdleEnemyState);
}

// Out of reach it stays in its finished strike, still, until the hero comes back.
void DemonHeadController::OnEnemyUpdate() {
    using S = DemonHeadState;
    if (!stateFinished) return;
    // Reach is not asked here, just on the way back: after waking, the first idle leads to a
    // strike even with the hero far off.
    if (demonHeadState == S::IdleEnemyState) demonHeadState = ExecuteState(S::EnemyAttackState);
    else if (demonHeadState == S::EnemyAttackState && playerIsInAttackRange)
        demonHeadState = ExecuteState(S::IdleEnemyState);
}

void DemonHeadController::OnAnimationAttack() {
    // Looked up on each call, so no pointer to the holder is kept between strikes.
    if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
}

}  // namespace game
