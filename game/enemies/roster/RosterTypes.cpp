#include "game/GameTypes.h"
#include "game/enemies/roster/SkeletonController.h"
#include "game/enemies/roster/TestWalkerController.h"

namespace game {

// The roster's enemies and the state enumerations that name their behaviours.
void RegisterRosterTypes(engine::TypeRegistry& registry) {
    registry.AddClassNamingEnum<TestWalkerController::TestWalkerState>({"Inactive"});
    registry.Add<TestWalkerController>();
    registry.AddClassNamingEnum<SkeletonController::SkeletonState>({"Inactive"});
    registry.Add<SkeletonController>();
}

}  // namespace game
