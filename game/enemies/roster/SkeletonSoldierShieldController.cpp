/*
 * Drives the shield skeleton through the same soldier_rule as the sword soldier, but answers the
 * attack with a spell instead of arming a weapon. The rule is handed the controller and its state
 * on awakening and on every update.
 */
#include "game/enemies/roster/SkeletonSoldierShieldController.h"

#include "game/enemies/roster/SoldierRule.h"
#include "game/spells/SpellHolderController.h"

namespace game {

void SkeletonSoldierShieldController::Describe(engine::ClassBuilder<SkeletonSoldierShieldController>& b) {
    using C = SkeletonSoldierShieldController;
    EnemyGameObject::DescribeBase(b);
    b.Field("skeletonSoldierShieldState", &C::skeletonSoldierShieldState)
        .Field("walkOnGroundStateData", &C::walkOnGroundStateData)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("chasePlayerStateData", &C::chasePlayerStateData)
        .Field("enemyAttackStateData", &C::enemyAttackStateData);
    DescribeSounds(b);
}

void SkeletonSoldierShieldController::OnEnemyAwake() {
    using S = SkeletonSoldierShieldState;
    AddStateData(S::WalkOnGroundState, &walkOnGroundStateData);
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::ChasePlayerState, &chasePlayerStateData);
    AddStateData(S::EnemyAttackState, &enemyAttackStateData);
    // All four states have their data by now; the rule takes over only after that.
    soldier_rule::Awake(*this, skeletonSoldierShieldState);
}

void SkeletonSoldierShieldController::OnEnemyUpdate() { soldier_rule::Update(*this, skeletonSoldierShieldState); }

// The spell holder is looked up at each attack, so nothing is cached, and without one the attack
// casts nothing.
void SkeletonSoldierShieldController::OnAnimationAttack() {
    if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
}

}  // namespace game
