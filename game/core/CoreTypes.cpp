/*
 * Adds the game manager to the type registry handed in.
 */
#include "game/GameTypes.h"
#include "game/core/GameManager.h"

namespace game {

void RegisterCoreTypes(engine::TypeRegistry& registry) { registry.Add<GameManager>(); }

}  // namespace game
