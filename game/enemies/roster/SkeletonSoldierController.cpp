/*
 * Leaves the soldier's choice of state to soldier_rule and looks after its weapon. The weapon is
 * disarmed on awakening and armed for a short time by each OnAnimationAttack.
 */
#include "game/enemies/roster/SkeletonSoldierController.h"

#include "game/enemies/roster/SoldierRule.h"

namespace game {

namespace {
// After a blow this controller makes no call to disarm the weapon, so it relies on this time, one
// second, running out.
constexpr float WeaponArmedSeconds = 1;
}

void SkeletonSoldierController::Describe(engine::ClassBuilder<SkeletonSoldierController>& b) {
    using C = SkeletonSoldierController;
    EnemyGameObject::DescribeBase(b);
    // The key and the member both say Shield although the states come from SkeletonSoldierState;
    // the two spellings have to be kept.
    b.Field("skeletonSoldierShieldState", &C::skeletonSoldierShieldState)
        .Field("walkOnGroundStateData", &C::walkOnGroundStateData)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("chasePlayerStateData", &C::chasePlayerStateData)
        .Field("enemyAttackStateData", &C::enemyAttackStateData);
    DescribeSounds(b);
}

void SkeletonSoldierController::OnEnemyAwake() {
    using S = SkeletonSoldierState;
    AddStateData(S::WalkOnGroundState, &walkOnGroundStateData);
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::ChasePlayerState, &chasePlayerStateData);
    AddStateData(S::EnemyAttackState, &enemyAttackStateData);
    // The sword hurts only while a cut is on.
    if (DamageController* weapon = combatWeapon.Get()) weapon->Desactive();
    soldier_rule::Awake(*this, skeletonSoldierShieldState);
}

void SkeletonSoldierController::OnEnemyUpdate() { soldier_rule::Update(*this, skeletonSoldierShieldState); }

void SkeletonSoldierController::OnAnimationAttack() {
    // With no combat weapon set, the attack arms nothing.
    if (DamageController* weapon = combatWeapon.Get()) weapon->Activate(WeaponArmedSeconds);
}

}  // namespace game
