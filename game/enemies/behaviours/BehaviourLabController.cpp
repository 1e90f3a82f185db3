/*
 * Alternates an enemy between one chosen behaviour and idle. OnEnemyAwake ties each record to its
 * state and starts the first run; from then on OnEnemyUpdate reads stateFinished and
 * labCurrentState to tell which half of the cycle has ended. Later runs go through RunShownState,
 * which can first put the enemy back in the pose stored by OnEnemyStart.
 */
#include "game/enemies/behaviours/BehaviourLabController.h"

#include "engine/core/World.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/EnemyDebugOverlay.h"

namespace game {

void BehaviourLabController::Describe(engine::ClassBuilder<BehaviourLabController>& b) {
    using L = BehaviourLabController;
    EnemyGameObject::DescribeBase(b);
    b.Field("labCurrentState", &L::labCurrentState)
        .Field("labState", &L::labState)
        .Field("waitForSight", &L::waitForSight)
        .Field("returnToStart", &L::returnToStart)
        .Field("showOverlay", &L::showOverlay)
        .Field("idleEnemyStateData", &L::idleEnemyStateData)
        .Field("patrolStateData", &L::patrolStateData)
        .Field("walkOnGroundStateData", &L::walkOnGroundStateData)
        .Field("walkInOneDirectionEnemyStateData", &L::walkInOneDirectionEnemyStateData)
        .Field("moveJumpingOnGroundStateData", &L::moveJumpingOnGroundStateData)
        .Field("rollOnGroundStateData", &L::rollOnGroundStateData)
        .Field("crouchEnemyStateData", &L::crouchEnemyStateData)
        .Field("crouchAttackEnemyStateData", &L::crouchAttackEnemyStateData)
        .Field("lookAtPlayerStateData", &L::lookAtPlayerStateData)
        .Field("enemyAttackStateData", &L::enemyAttackStateData)
        .Field("lanceKnightAttackStateData", &L::lanceKnightAttackStateData)
        .Field("climbWallStateData", &L::climbWallStateData)
        .Field("fishJumpStateData", &L::fishJumpStateData)
        .Field("chasePlayerStateData", &L::chasePlayerStateData)
        .Field("flySinStateData", &L::flySinStateData)
        .Field("flyToPlayerStateData", &L::flyToPlayerStateData)
        .Field("parabolicLungeFlyStateData", &L::parabolicLungeFlyStateData)
        .Field("followWayPointsStateData", &L::followWayPointsStateData)
        .Field("moveToPositionStateData", &L::moveToPositionStateData)
        .Field("spawnEnemyStateData", &L::spawnEnemyStateData);
}

void BehaviourLabController::OnEnemyAwake() {
    using S = LabState;
    // The records are handed over by address and are members of this component, so edits to a
    // field reach the same object the state was given. Add them before ExecuteState below, which
    // is passed only the state's value.
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::PatrolState, &patrolStateData);
    AddStateData(S::WalkOnGroundState, &walkOnGroundStateData);
    AddStateData(S::WalkInOneDirectionEnemyState, &walkInOneDirectionEnemyStateData);
    AddStateData(S::MoveJumpingOnGroundState, &moveJumpingOnGroundStateData);
    AddStateData(S::RollOnGroundState, &rollOnGroundStateData);
    AddStateData(S::CrouchEnemyState, &crouchEnemyStateData);
    AddStateData(S::CrouchAttackEnemyState, &crouchAttackEnemyStateData);
    AddStateData(S::LookAtPlayerState, &lookAtPlayerStateData);
    AddStateData(S::EnemyAttackState, &enemyAttackStateData);
    AddStateData(S::LanceKnightAttackState, &lanceKnightAttackStateData);
    AddStateData(S::ClimbWallState, &climbWallStateData);
    AddStateData(S::FishJumpState, &fishJumpStateData);
    AddStateData(S::ChasePlayerState, &chasePlayerStateData);
    AddStateData(S::FlySinState, &flySinStateData);
    AddStateData(S::FlyToPlayerState, &flyToPlayerStateData);
    AddStateData(S::ParabolicLungeFlyState, &parabolicLungeFlyStateData);
    AddStateData(S::FollowWayPointsState, &followWayPointsStateData);
    AddStateData(S::MoveToPositionState, &moveToPositionStateData);
    AddStateData(S::SpawnEnemyState, &spawnEnemyStateData);
    // Inactive still gets its records but runs no state, and OnEnemyUpdate leaves it alone as
    // well.
    if (labState == S::Inactive) return;
    // This first run does not pass through RunShownState, so returnToStart has no effect on it.
    labCurrentState = ExecuteState(waitForSight ? S::IdleEnemyState : labState);
}

void BehaviourLabController::OnEnemyStart() {
    if (showOverlay) EnemyDebugOverlay::Install(world(), true);
    startPosition_ = transform()->position();
    startEuler_ = transform()->localEulerAngles();
}

void BehaviourLabController::RunShownState() {
    if (returnToStart) {
        // Travel is stopped before the move, so a run that ended while walking does not carry on
        // from the restored place.
        if (EnemyAgentPlatformer2D* agent = GetEnemyAgent()) agent->StopAgent();
        transform()->SetPosition(startPosition_);
        // The inherited rotation is set together with the transform, so the two agree on the
        // facing when the next run starts. The sprite's own local turn is cleared separately
        // below.
        rotation = startEuler_;
        transform()->SetLocalEulerAngles(startEuler_);
        if (engine::SpriteRenderer* sprite = GetSpriteRenderer()) sprite->transform()->SetLocalEulerAngles({});
    }
    labCurrentState = ExecuteState(labState);
}

void BehaviourLabController::OnEnemyUpdate() {
    using S = LabState;
    // Idle as the shown behaviour has nothing to alternate with, so it is left running.
    if (labState == S::Inactive || labState == S::IdleEnemyState) return;
    const bool resting = labCurrentState == S::IdleEnemyState;
    if (resting && waitForSight) {
        // Sight alone is not enough while idle has a positive exitTime: with 2, a hero already in
        // view still waits for stateFinished. With 0 or less, sight starts the run at once. A hero
        // out of view keeps the enemy resting even after idle has finished.
        if (playerIsInVisionRange && (stateFinished || idleEnemyStateData.exitTime <= 0)) RunShownState();
        return;
    }
    if (!stateFinished) return;
    // Without waitForSight the cycle is timed by stateFinished alone: PatrolState finishes, idle
    // runs, idle finishes, PatrolState runs again.
    if (resting) {
        RunShownState();
        return;
    }
    // Idle keeps the agent's travel: stop it, or the rest is a walk.
    if (EnemyAgentPlatformer2D* agent = GetEnemyAgent()) agent->StopAgent();
    labCurrentState = ExecuteState(S::IdleEnemyState);
}

void BehaviourLabController::OnDie() { engine::Destroy(gameObject()); }

}  // namespace game
