#pragma once
// The behaviour lab's placeholder enemy: it shows one shared behaviour (labState), resting
// between runs so behaviours that finish are seen again. One that waits for sight starts its
// behaviour only while the hero is in its vision.
#include "game/enemies/EnemyGameObject.h"
#include "game/enemies/behaviours/ChasePlayerState.h"
#include "game/enemies/behaviours/ClimbWallState.h"
#include "game/enemies/behaviours/CrouchAttackEnemyState.h"
#include "game/enemies/behaviours/CrouchEnemyState.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/FishJumpState.h"
#include "game/enemies/behaviours/FlySinState.h"
#include "game/enemies/behaviours/FlyToPlayerState.h"
#include "game/enemies/behaviours/FollowWayPointsState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/LanceKnightAttackState.h"
#include "game/enemies/behaviours/LookAtPlayerState.h"
#include "game/enemies/behaviours/MoveJumpingOnGroundState.h"
#include "game/enemies/behaviours/MoveToPositionState.h"
#include "game/enemies/behaviours/ParabolicLungeFlyState.h"
#include "game/enemies/behaviours/PatrolState.h"
#include "game/enemies/behaviours/RollOnGroundState.h"
#include "game/enemies/behaviours/SpawnEnemyState.h"
#include "game/enemies/behaviours/WalkInOneDirectionEnemyState.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"

namespace game {

class BehaviourLabController : public EnemyGameObject {
public:
    NIGHTSPIRE_NESTED_ENUM(LabState, int, Inactive = 0, IdleEnemyState = 1, PatrolState = 2, WalkOnGroundState = 3,
                           WalkInOneDirectionEnemyState = 4, MoveJumpingOnGroundState = 5, RollOnGroundState = 6,
                           CrouchEnemyState = 7, CrouchAttackEnemyState = 8, LookAtPlayerState = 9,
                           EnemyAttackState = 10, LanceKnightAttackState = 11, ClimbWallState = 12, FishJumpState = 13,
                           ChasePlayerState = 14, FlySinState = 15, FlyToPlayerState = 16, ParabolicLungeFlyState = 17,
                           FollowWayPointsState = 18, MoveToPositionState = 19, SpawnEnemyState = 20)
    static void Describe(engine::ClassBuilder<BehaviourLabController>& b);

    LabState labCurrentState = LabState::Inactive;
    LabState labState = LabState::IdleEnemyState;  // the behaviour the pen shows
    bool waitForSight = false;
    // Back where it was placed before each run, so a pen replays the same show.
    bool returnToStart = false;
    // The lab is read through the designers' overlay: shown when the enemy starts (F3 hides it).
    bool showOverlay = false;

    IdleEnemyStateData idleEnemyStateData;
    PatrolStateData patrolStateData;
    WalkOnGroundStateData walkOnGroundStateData;
    WalkInOneDirectionEnemyStateData walkInOneDirectionEnemyStateData;
    MoveJumpingOnGroundStateData moveJumpingOnGroundStateData;
    RollOnGroundStateData rollOnGroundStateData;
    CrouchEnemyStateData crouchEnemyStateData;
    CrouchAttackEnemyStateData crouchAttackEnemyStateData;
    LookAtPlayerStateData lookAtPlayerStateData;
    EnemyAttackStateData enemyAttackStateData;
    LanceKnightAttackStateData lanceKnightAttackStateData;
    ClimbWallStateData climbWallStateData;
    FishJumpStateData fishJumpStateData;
    ChasePlayerStateData chasePlayerStateData;
    FlySinStateData flySinStateData;
    FlyToPlayerStateData flyToPlayerStateData;
    ParabolicLungeFlyStateData parabolicLungeFlyStateData;
    FollowWayPointsStateData followWayPointsStateData;
    MoveToPositionStateData moveToPositionStateData;
    SpawnEnemyStateData spawnEnemyStateData;

    void OnEnemyAwake() override;
    void OnEnemyStart() override;
    void OnEnemyUpdate() override;
    void OnDie() override;
    void OnEnemySleep() override {}

private:
    void RunShownState();
    engine::Vector3 startPosition_{};
    engine::Vector3 startEuler_{};
};

}  // namespace game
