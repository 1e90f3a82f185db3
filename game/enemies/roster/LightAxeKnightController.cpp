/*
 * Supplies the light axe knight's state data and its spell, and leaves the choice of state to
 * axe_knight_rule. The rule works on this controller and its lightAxeKnightState, both on
 * awakening and on every update.
 */
#include "game/enemies/roster/LightAxeKnightController.h"

#include "game/enemies/roster/AxeKnightRule.h"
#include "game/spells/SpellHolderController.h"

namespace game {

void LightAxeKnightController::Describe(engine::ClassBuilder<LightAxeKnightController>& b) {
    using C = LightAxeKnightController;
    EnemyGameObject::DescribeBase(b);
    // Each key repeats its member's name exactly, including the two that leave out the word State.
    b.Field("lightAxeKnightState", &C::lightAxeKnightState)
        .Field("enemyAttackStateData", &C::enemyAttackStateData)
        .Field("followWayPointsData", &C::followWayPointsData)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("crouchEnemyStateData", &C::crouchEnemyStateData)
        .Field("crouchAttackEnemyData", &C::crouchAttackEnemyData);
    DescribeSounds(b);
}

void LightAxeKnightController::OnEnemyAwake() {
    using S = LightAxeKnightState;
    AddStateData(S::EnemyAttackState, &enemyAttackStateData);
    AddStateData(S::FollowWayPointsState, &followWayPointsData);
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::CrouchEnemyState, &crouchEnemyStateData);
    AddStateData(S::CrouchAttackEnemyState, &crouchAttackEnemyData);
    // Comes last, so that all five states have their data before the rule takes over.
    axe_knight_rule::Awake(*this, lightAxeKnightState);
}

void LightAxeKnightController::OnEnemyUpdate() { axe_knight_rule::Update(*this, lightAxeKnightState); }

// The cast is made here and not in the update; a knight without a spell holder strikes without
// casting.
void LightAxeKnightController::OnAnimationAttack() {
    if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
}

}  // namespace game
