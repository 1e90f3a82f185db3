/*
 * Ties five states to their records and leaves the choice among them to axe_knight_rule. The rule
 * takes darkAxeKnightState by reference and writes the new state back there, so the controller
 * keeps no logic of its own beyond the cast.
 */
#include "game/enemies/roster/DarkAxeKnightController.h"

#include "game/enemies/roster/AxeKnightRule.h"
#include "game/spells/SpellHolderController.h"

namespace game {

void DarkAxeKnightController::Describe(engine::ClassBuilder<DarkAxeKnightController>& b) {
    using C = DarkAxeKnightController;
    EnemyGameObject::DescribeBase(b);
    b.Field("darkAxeKnightState", &C::darkAxeKnightState)
        .Field("enemyAttackStateData", &C::enemyAttackStateData)
        .Field("followWayPointsData", &C::followWayPointsData)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("crouchEnemyStateData", &C::crouchEnemyStateData)
        .Field("crouchAttackEnemyData", &C::crouchAttackEnemyData);
    DescribeSounds(b);
}

void DarkAxeKnightController::OnEnemyAwake() {
    using S = DarkAxeKnightState;
    AddStateData(S::EnemyAttackState, &enemyAttackStateData);
    AddStateData(S::FollowWayPointsState, &followWayPointsData);
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::CrouchEnemyState, &crouchEnemyStateData);
    AddStateData(S::CrouchAttackEnemyState, &crouchAttackEnemyData);
    // Comes after the registrations because the rule executes the idle state at once.
    axe_knight_rule::Awake(*this, darkAxeKnightState);
}

// The rule tells its two rests apart by idle's run count: 1 leads to the way points, 2 to a blow,
// after which the count is restarted. Executing idle from elsewhere would upset that order.
void DarkAxeKnightController::OnEnemyUpdate() { axe_knight_rule::Update(*this, darkAxeKnightState); }

void DarkAxeKnightController::OnAnimationAttack() {
    // The holder is optional: without one the blow casts nothing.
    if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
}

}  // namespace game
