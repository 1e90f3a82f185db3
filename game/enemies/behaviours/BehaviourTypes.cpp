/*
 * Puts the enemy behaviours, their data records and the related components into the type registry
 * through one function. Behaviours go in as pairs through AddBehaviour, components one at a time
 * through Add, and the lab's enum just before the controller that has fields of that type. A type
 * left out of this list is not registered by this function, however complete its own class is.
 */
#include "game/GameTypes.h"
#include "game/enemies/activation/EnemyActivatorController.h"
#include "game/enemies/activation/EnemySpawnerController.h"
#include "game/enemies/activation/EnemyWaveStaticMovement.h"
#include "game/enemies/behaviours/BehaviourLabController.h"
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

namespace {
// A behaviour and its record, both by class name.
template <typename State, typename Data>
void AddBehaviour(engine::TypeRegistry& registry) {
    // Two separate registrations: nothing here checks that Data is the record State reads, so a
    // mismatched pair would still compile. The state is entered with EnemyState as its base.
    registry.AddRecord<Data>();
    registry.AddPlain<State, EnemyState>();
}
}  // namespace

// The shared behaviours and their records, by class name, and the components that wake,
// spawn and sway enemies. Listed here rather than registered from each file: the game is a
// static library, and the linker drops what nothing refers to.
void RegisterEnemyBehaviourTypes(engine::TypeRegistry& registry) {
    // These pairs follow the order of BehaviourLabController::LabState, from IdleEnemyState = 1 to
    // SpawnEnemyState = 20. A behaviour the lab should show needs a line here, an enumerator
    // there, and a record field with its AddStateData call in the controller.
    AddBehaviour<IdleEnemyState, IdleEnemyStateData>(registry);
    AddBehaviour<PatrolState, PatrolStateData>(registry);
    AddBehaviour<WalkOnGroundState, WalkOnGroundStateData>(registry);
    AddBehaviour<WalkInOneDirectionEnemyState, WalkInOneDirectionEnemyStateData>(registry);
    AddBehaviour<MoveJumpingOnGroundState, MoveJumpingOnGroundStateData>(registry);
    AddBehaviour<RollOnGroundState, RollOnGroundStateData>(registry);
    AddBehaviour<CrouchEnemyState, CrouchEnemyStateData>(registry);
    AddBehaviour<CrouchAttackEnemyState, CrouchAttackEnemyStateData>(registry);
    AddBehaviour<LookAtPlayerState, LookAtPlayerStateData>(registry);
    AddBehaviour<EnemyAttackState, EnemyAttackStateData>(registry);
    AddBehaviour<LanceKnightAttackState, LanceKnightAttackStateData>(registry);
    AddBehaviour<ClimbWallState, ClimbWallStateData>(registry);
    AddBehaviour<FishJumpState, FishJumpStateData>(registry);
    AddBehaviour<ChasePlayerState, ChasePlayerStateData>(registry);
    AddBehaviour<FlySinState, FlySinStateData>(registry);
    AddBehaviour<FlyToPlayerState, FlyToPlayerStateData>(registry);
    AddBehaviour<ParabolicLungeFlyState, ParabolicLungeFlyStateData>(registry);
    AddBehaviour<FollowWayPointsState, FollowWayPointsStateData>(registry);
    AddBehaviour<MoveToPositionState, MoveToPositionStateData>(registry);
    AddBehaviour<SpawnEnemyState, SpawnEnemyStateData>(registry);

    // These are components with a Describe of their own and no separate data record, so they do
    // not go through AddBehaviour.
    registry.Add<EnemyActivatorController>();
    registry.Add<EnemySpawnerController>();
    registry.Add<EnemyWaveStaticMovement>();

    // The enumerators are spelled exactly like the state classes registered above:
    // LabState::PatrolState matches class PatrolState. Inactive is listed apart because it has no
    // such class. Renaming a state class therefore means renaming its enumerator too.
    registry.AddClassNamingEnum<BehaviourLabController::LabState>({"Inactive"});
    registry.Add<BehaviourLabController>();
}

}  // namespace game
