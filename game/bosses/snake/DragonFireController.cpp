/*
 * Holds a boss in its pause until the pause has finished and the hero is in attack range, then
 * runs one attack and returns to the pause. The sway starts on waking and runs beside this loop
 * until sleep or death stops it. The glow starts with the attack state and ends at the animation
 * event that releases the spell. Death stops sway, glow and hit boxes before a routine plays the
 * explosions and removes the boss.
 */
#include "game/bosses/snake/DragonFireController.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/bosses/AttackWarning.h"
#include "game/bosses/snake/SnakeBossSupport.h"
#include "game/spells/SpellHolderController.h"
#include "game/ui/BossHealthBar.h"

namespace game {

void DragonFireController::Describe(engine::ClassBuilder<DragonFireController>& b) {
    using D = DragonFireController;
    EnemyGameObject::DescribeBase(b);
    b.Field("carnivorousPlantState", &D::carnivorousPlantState)
        .Field("idleEnemyStateData", &D::idleEnemyStateData)
        .Field("enemyAttackStateData", &D::enemyAttackStateData)
        .Field("enemyWaveStaticMovement", &D::enemyWaveStaticMovement)
        .Field("snakeHeadController", &D::snakeHeadController)
        .Field("healthBar", &D::healthBar)
        .Field("bossName", &D::bossName)
        .Field("attackWarning", &D::attackWarning);
}

void DragonFireController::OnEnemyAwake() {
    snake_boss::TakeAndBuildBody(*this, snakeHeadController);
    // A reference that is already set wins over the component on this object; with neither, the
    // boss does not sway.
    if (!enemyWaveStaticMovement.Get()) enemyWaveStaticMovement = GetComponent<EnemyWaveStaticMovement>();
    if (EnemyWaveStaticMovement* sway = enemyWaveStaticMovement.Get()) sway->StartMove();
    AddStateData(CarnivorousPlantState::IdleEnemyState, &idleEnemyStateData);
    AddStateData(CarnivorousPlantState::EnemyAttackState, &enemyAttackStateData);
    snake_boss::FaceTheHero(*this);
    BossHealthBar::ShowFor(*this, healthBar, bossName, shownHealthBar_);
    carnivorousPlantState = ExecuteState(CarnivorousPlantState::IdleEnemyState);
}

// After each pause it breathes fire only if the hero is within reach; otherwise it waits on.
void DragonFireController::OnEnemyUpdate() {
    using S = CarnivorousPlantState;
    // Nothing here leaves the pause while the hero is out of reach, so the range is tested again
    // on each update.
    if (carnivorousPlantState == S::IdleEnemyState && stateFinished && playerIsInAttackRange) {
        carnivorousPlantState = ExecuteState(S::EnemyAttackState);
        if (AttackWarning* warning = attackWarning.Get()) warning->Warn(WarningMaxSeconds);
    }
    if (carnivorousPlantState == S::EnemyAttackState && stateFinished)
        carnivorousPlantState = ExecuteState(S::IdleEnemyState);
}

void DragonFireController::OnAnimationAttack() {
    // Leaving early does not strand the glow, since OnDie has already stopped it.
    if (enemyIsDied) return;
    // Comes before the holder lookup, so the glow ends even when there is no spell holder to
    // attack with.
    StopWarning();
    if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
}

void DragonFireController::StopSway() {
    if (EnemyWaveStaticMovement* sway = enemyWaveStaticMovement.Get()) sway->StopMove();
}

void DragonFireController::StopWarning() {
    if (AttackWarning* warning = attackWarning.Get()) warning->Stop();
}

void DragonFireController::OnEnemySleep() {
    // The sway was started once on waking, not driven from the update, so it has to be stopped
    // explicitly.
    StopSway();
    StopWarning();
}

void DragonFireController::OnDie() {
    StopSway();
    StopWarning();
    snake_boss::SwitchOffHitBoxes(*this, snakeHeadController.Get());
    StartRoutine(_Die());
}

engine::Routine DragonFireController::_Die() {
    for (const auto& weakPoint : weakPointControllers) {
        engine::Vector3 at;
        if (!dieEffect.empty() && snake_boss::ExplosionPoint(weakPoint, at)) engine::Resources::Instantiate(dieEffect.path, at);
        // Waits after the last weak point too, which leaves its explosion half a second before the
        // boss vanishes.
        co_await engine::WaitForSeconds(ExplosionSeconds);
    }
    snake_boss::Vanish(*this, snakeHeadController.Get());
}

}  // namespace game
