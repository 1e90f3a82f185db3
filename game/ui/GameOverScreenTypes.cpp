/*
 * Adds GameOverScreen to the type registry it is handed.
 */
#include "game/GameTypes.h"
#include "game/ui/GameOverScreen.h"

namespace game {

void RegisterGameOverScreenTypes(engine::TypeRegistry& registry) { registry.Add<GameOverScreen>(); }

}  // namespace game
