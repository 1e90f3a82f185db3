/*
 * Alternates between a pause and a trip along way points, moving on whenever the running state
 * reports stateFinished. Waking registers the state data, detaches the route and enters the first
 * pause; the update then advances the loop and brings the warning glow in line with it. Spits come
 * from animation events and ground breaking from contact callbacks, both outside the loop. Death
 * stops the glow and the hit boxes, then a routine spaces out the explosions and removes the boss.
 */
#include "game/bosses/snake/DragoSkeletonController.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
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
    // State data has to be registered before Rest() below, which already executes the idle state.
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
    // UpdateWarning measures the pause from this moment, so the pause is entered only through
    // Rest().
    restStartedAt_ = engine::Time::time();
}

// Trips and pauses alternate for as long as it lives.
void DragoSkeletonController::OnEnemyUpdate() {
    using S = DragoSkeletonState;
    if (dragoSkeletonState == S::IdleEnemyState && stateFinished) dragoSkeletonState = ExecuteState(S::FollowWayPointsState);
    if (dragoSkeletonState == S::FollowWayPointsState && stateFinished) Rest();
    UpdateWarning();
}

// It glows while it pauses, in the pause's last moments before a trip (its earliest end is
// known, a drawn one is not) and as its clip nears each spit's frame.
void DragoSkeletonController::UpdateWarning() {
    AttackWarning* warning = attackWarning.Get();
    if (!warning) return;
    bool coming = false;
    if (dragoSkeletonState == DragoSkeletonState::IdleEnemyState && !enemyIsDied) {
        const float exit = idleEnemyStateData.exitTime;
        // With a pause begun at 10 and an exitTime of 2, the glow starts at 11.5. An exitTime of
        // zero or less gives no trip warning.
        coming = exit > 0 && engine::Time::time() >= restStartedAt_ + exit - TripWarningSeconds;
        engine::Animator* animator = gameCharacterAnimator ? gameCharacterAnimator->GetComponent<engine::Animator>() : nullptr;
        // Without an animator, -1 fails the spitIn >= 0 test below. With a 0.02 second frame, the
        // glow starts once 0.46 seconds or less remain.
        const float spitIn = animator ? animator->SecondsToEvent(SpitEvent) : -1;
        // Half a frame of slack: the clip's timing is counted in frames.
        coming |= spitIn >= 0 && spitIn <= SpitWarningSeconds + 0.5f * engine::Time::deltaTime();
    }
    if (coming && !warning->IsWarning()) warning->Warn(WarningMaxSeconds);
    if (!coming && warning->IsWarning()) warning->Stop();
}

void DragoSkeletonController::OnAnimationAttack() {
    // The boss stays in the world while its explosions play, so a clip event arriving then must
    // not spit.
    if (enemyIsDied) return;
    if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
}

void DragoSkeletonController::OnTriggerEnter2D(const engine::Contact2D& contact) { BreakGround(contact); }

void DragoSkeletonController::OnCollisionEnter2D(const engine::Contact2D& contact) {
    // This override replaces the base class's handling of solid contacts, so it has to be passed
    // on by hand.
    EnemyGameObject::OnCollisionEnter2D(contact);
    BreakGround(contact);
}

void DragoSkeletonController::BreakGround(const engine::Contact2D& contact) {
    if (!contact.other || contact.otherTag != GroundTag) return;
    if (RemoveGroundEffect* piece = contact.other->GetComponent<RemoveGroundEffect>()) piece->RemoveGround();
}

void DragoSkeletonController::OnDie() {
    if (AttackWarning* warning = attackWarning.Get()) warning->Stop();
    // Done before the routine starts, because the explosions take time and the body must not keep
    // its hit boxes meanwhile.
    snake_boss::SwitchOffHitBoxes(*this, snakeHeadController.Get());
    StartRoutine(_Die());
}

engine::Routine DragoSkeletonController::_Die() {
    for (const auto& weakPoint : weakPointControllers) {
        engine::Vector3 at;
        if (!dieEffect.empty() && snake_boss::ExplosionPoint(weakPoint, at)) engine::Resources::Instantiate(dieEffect.path, at);
        // The wait is outside the test, so a weak point that has gone still takes its turn: four
        // entries last 2 seconds, and an empty list vanishes without delay.
        co_await engine::WaitForSeconds(ExplosionSeconds);
    }
    snake_boss::Vanish(*this, snakeHeadController.Get());
}

}  // namespace game
