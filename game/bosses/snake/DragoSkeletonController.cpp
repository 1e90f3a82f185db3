#include "game/bosses/snake/DragoSkeletonController.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/bosses/AttackWarning.h"
#include "game/bosses/snake/SnakeBossSupport.h"
#include "game/effects/RemoveGroundEffect.h"
#include "game/spells/SpellHolderController.h"
#include "game/ui/BossHealthBar.h"

namespace game {

void DragoSkeletonController::Describe(engine::ClassBuilder<DragoSkeletonController>& b) {
    using D = DragoSkeletonController;
    EnemyGameObject::DescribeBase(b);
    b.Field("dragoSkeletonState", &D::dragoSkeletonState)
        .Field("idleEnemyStateData", &D::idleEnemyStateData)
        .Field("enemyAttackStateData", &D::enemyAttackStateData)
        .Field("followWayPointsStateData", &D::followWayPointsStateData)
        .Field("snakeHeadController", &D::snakeHeadController)
        .Field("healthBar", &D::healthBar)
        .Field("bossName", &D::bossName)
        .Field("attackWarning", &D::attackWarning);
}

void DragoSkeletonController::OnEnemyAwake() {
    snake_boss::TakeAndBuildBody(*this, snakeHeadController);
    AddStateData(DragoSkeletonState::IdleEnemyState, &idleEnemyStateData);
    AddStateData(DragoSkeletonState::EnemyAttackState, &enemyAttackStateData);
    AddStateData(DragoSkeletonState::FollowWayPointsState, &followWayPointsStateData);
    // Its route is the arena's: the points stay put while it travels them.
    if (WayPointManager* points = GetWayPointManager()) points->transform()->SetParent(nullptr, true);
    snake_boss::FaceTheHero(*this);
    BossHealthBar::ShowFor(*this, healthBar, bossName, shownHealthBar_);
    Rest();
}

void DragoSkeletonController::Rest() {
    dragoSkeletonState = ExecuteState(DragoSkeletonState::IdleEnemyState);
    restStartedAt_ = engine::Time::time();
    tripWarned_ = false;
}

// Trips and pauses alternate for as long as it lives. The pause's last moments announce the
// trip: its earliest end is known, a drawn one is not.
void DragoSkeletonController::OnEnemyUpdate() {
    using S = DragoSkeletonState;
    AttackWarning* warning = attackWarning.Get();
    if (dragoSkeletonState == S::IdleEnemyState && !tripWarned_ && idleEnemyStateData.exitTime > 0 &&
        engine::Time::time() >= restStartedAt_ + idleEnemyStateData.exitTime - TripWarningSeconds) {
        tripWarned_ = true;
        if (warning) warning->Warn();
    }
    if (dragoSkeletonState == S::IdleEnemyState && stateFinished) {
        dragoSkeletonState = ExecuteState(S::FollowWayPointsState);
        if (warning && tripWarned_) warning->StopWarning();
    }
    if (dragoSkeletonState == S::FollowWayPointsState && stateFinished) Rest();
}

void DragoSkeletonController::OnAnimationAttack() {
    if (enemyIsDied) return;
    if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
}

void DragoSkeletonController::OnTriggerEnter2D(const engine::Contact2D& contact) { BreakGround(contact); }

void DragoSkeletonController::OnCollisionEnter2D(const engine::Contact2D& contact) {
    EnemyGameObject::OnCollisionEnter2D(contact);
    BreakGround(contact);
}

void DragoSkeletonController::BreakGround(const engine::Contact2D& contact) {
    if (!contact.other || contact.otherTag != GroundTag) return;
    if (RemoveGroundEffect* piece = contact.other->GetComponent<RemoveGroundEffect>()) piece->RemoveGround();
}

void DragoSkeletonController::OnDie() {
    if (AttackWarning* warning = attackWarning.Get()) warning->StopWarning();
    snake_boss::SwitchOffHitBoxes(*this, snakeHeadController.Get());
    StartRoutine(_Die());
}

engine::Routine DragoSkeletonController::_Die() {
    for (const auto& weakPoint : weakPointControllers) {
        engine::Vector3 at;
        if (!dieEffect.empty() && snake_boss::ExplosionPoint(weakPoint, at)) engine::Resources::Instantiate(dieEffect.path, at);
        co_await engine::WaitForSeconds(ExplosionSeconds);
    }
    snake_boss::Vanish(*this, snakeHeadController.Get());
}

}  // namespace game
