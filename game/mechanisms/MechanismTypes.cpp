/*
 * Adds the lever and the blocker mechanism to the type registry it is given.
 */
#include "game/GameTypes.h"
#include "game/mechanisms/BlockerMechanism.h"
#include "game/mechanisms/LeverController.h"

namespace game {

void RegisterMechanismTypes(engine::TypeRegistry& registry) {
    registry.Add<LeverController>();
    registry.Add<BlockerMechanism>();
}

}  // namespace game
