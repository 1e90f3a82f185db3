/*
 * Enters the roster's enemy classes in the type registry, so that each is known along with the
 * enumeration its state field uses. The entries go in pairs, the state enumeration first and then
 * the controller that holds it. Two controllers stand alone, with no enumeration before them.
 */
#include "game/GameTypes.h"
#include "game/enemies/roster/CarnivorousPlantController.h"
#include "game/enemies/roster/DarkAxeKnightController.h"
#include "game/enemies/roster/DarkKnightController.h"
#include "game/enemies/roster/DemonHeadController.h"
#include "game/enemies/roster/EyeballController.h"
#include "game/enemies/roster/FishManController.h"
#include "game/enemies/roster/FlyDemonController.h"
#include "game/enemies/roster/GhostSkeletonController.h"
#include "game/enemies/roster/GhostlyEyeballController.h"
#include "game/enemies/roster/HellHoundController.h"
#include "game/enemies/roster/HellOwlController.h"
#include "game/enemies/roster/LanceKnightController.h"
#include "game/enemies/roster/LightAxeKnightController.h"
#include "game/enemies/roster/LightAxeKnightController1.h"
#include "game/enemies/roster/ParasiteZombieController.h"
#include "game/enemies/roster/SkeletonController.h"
#include "game/enemies/roster/SkeletonSoldierController.h"
#include "game/enemies/roster/SkeletonSoldierShieldController.h"
#include "game/enemies/roster/SlimeController.h"
#include "game/enemies/roster/SoldierController.h"
#include "game/enemies/roster/TestWalkerController.h"
#include "game/enemies/roster/VampireBatController.h"
#include "game/enemies/roster/WolfController.h"
#include "game/enemies/roster/WolfManController.h"
#include "game/enemies/roster/ZombieController.h"

namespace game {

// The roster's enemies and the state enumerations that name their behaviours.
void RegisterRosterTypes(engine::TypeRegistry& registry) {
    // Inactive is named apart because it is the one value that stands for no behaviour. In
    // HellHoundState, for example, Inactive is 0, while IdleEnemyState and ChasePlayerState, 1 and
    // 2, share their names with behaviours.
    registry.AddClassNamingEnum<TestWalkerController::TestWalkerState>({"Inactive"});
    registry.Add<TestWalkerController>();
    registry.AddClassNamingEnum<SkeletonController::SkeletonState>({"Inactive"});
    registry.Add<SkeletonController>();
    registry.AddClassNamingEnum<SkeletonSoldierController::SkeletonSoldierState>({"Inactive"});
    registry.Add<SkeletonSoldierController>();
    // A separate enumeration from the plain soldier's, although both controllers describe their
    // state under the same key, skeletonSoldierShieldState.
    registry.AddClassNamingEnum<SkeletonSoldierShieldController::SkeletonSoldierShieldState>({"Inactive"});
    registry.Add<SkeletonSoldierShieldController>();
    registry.AddClassNamingEnum<ZombieController::ZombieState>({"Inactive"});
    registry.Add<ZombieController>();
    // The guards' rule is a template that reaches IdleEnemyState, ChasePlayerState and
    // EnemyAttackState by name, so renaming one of them here breaks its build.
    registry.AddClassNamingEnum<ParasiteZombieController::ParasiteZombieState>({"Inactive"});
    registry.Add<ParasiteZombieController>();
    registry.AddClassNamingEnum<SoldierController::SoldierState>({"Inactive"});
    registry.Add<SoldierController>();
    registry.AddClassNamingEnum<WolfController::WolfState>({"Inactive"});
    registry.Add<WolfController>();
    registry.AddClassNamingEnum<WolfManController::WolfManState>({"Inactive"});
    registry.Add<WolfManController>();
    registry.AddClassNamingEnum<HellHoundController::HellHoundState>({"Inactive"});
    registry.Add<HellHoundController>();
    // The owl steps through these values in rising order, from IdleEnemyState at 1 to
    // MoveToPositionState at 4.
    registry.AddClassNamingEnum<HellOwlController::HellOwlState>({"Inactive"});
    registry.Add<HellOwlController>();
    registry.AddClassNamingEnum<VampireBatController::VampireBatState>({"Inactive"});
    registry.Add<VampireBatController>();
    // This enumeration and the next hold a single behaviour each, which their controllers start on
    // awakening and never change.
    registry.AddClassNamingEnum<GhostSkeletonController::GhostSkeletonState>({"Inactive"});
    registry.Add<GhostSkeletonController>();
    registry.AddClassNamingEnum<GhostlyEyeballController::GhostlyEyeballState>({"Inactive"});
    registry.Add<GhostlyEyeballController>();
    // Registered without a state enumeration, unlike its neighbours.
    registry.Add<EyeballController>();
    registry.AddClassNamingEnum<SlimeController::SlimeState>({"Inactive"});
    registry.Add<SlimeController>();
    registry.AddClassNamingEnum<FishManController::FishManState>({"Inactive"});
    registry.Add<FishManController>();
    registry.AddClassNamingEnum<FlyDemonController::FlyDemonState>({"Inactive"});
    registry.Add<FlyDemonController>();
    registry.AddClassNamingEnum<DemonHeadController::DemonHeadState>({"Inactive"});
    registry.Add<DemonHeadController>();
    registry.AddClassNamingEnum<CarnivorousPlantController::CarnivorousPlantState>({"Inactive"});
    registry.Add<CarnivorousPlantController>();
    registry.AddClassNamingEnum<DarkKnightController::DarkKnightState>({"Inactive"});
    registry.Add<DarkKnightController>();
    registry.AddClassNamingEnum<DarkAxeKnightController::DarkAxeKnightState>({"Inactive"});
    registry.Add<DarkAxeKnightController>();
    // Numbers belong to one enumeration only: IdleEnemyState is 3 here, 1 for the hound and 2 for
    // the shield skeleton. A stored number therefore cannot be carried from one enemy to another.
    registry.AddClassNamingEnum<LightAxeKnightController::LightAxeKnightState>({"Inactive"});
    registry.Add<LightAxeKnightController>();
    registry.AddClassNamingEnum<LanceKnightController::LanceKnightState>({"Inactive"});
    registry.Add<LanceKnightController>();
    // Has no fields and no states, hence no enumeration. It stays registered because older
    // placements still carry this type.
    registry.Add<LightAxeKnightController1>();
}

}  // namespace game
