/*
 * Adds the platform and chain component classes to the registry the caller passes in; a new
 * component needs its own header and Add line here to be registered along with them.
 */
#include "game/GameTypes.h"
#include "game/platforms/BreakablePlatformController.h"
#include "game/platforms/MovableChainController.h"
#include "game/platforms/MovablePlatformController.h"
#include "game/platforms/PlatformChainManager.h"
#include "game/platforms/PlatformChainTrapController.h"
#include "game/platforms/PlatformSwitchParent.h"

namespace game {

void RegisterPlatformTypes(engine::TypeRegistry& registry) {
    registry.Add<BreakablePlatformController>();
    registry.Add<MovablePlatformController>();
    registry.Add<PlatformSwitchParent>();
    registry.Add<PlatformChainManager>();
    registry.Add<PlatformChainTrapController>();
    registry.Add<MovableChainController>();
}

}  // namespace game
