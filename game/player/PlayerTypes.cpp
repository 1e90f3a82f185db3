/*
 * Enters the player component types in the type registry the caller passes in; a further component
 * of this group needs its own Add line here.
 */
#include "game/GameTypes.h"
#include "game/player/AnimatorController.h"
#include "game/player/JoysticksUIController.h"
#include "game/player/LayerChecker.h"
#include "game/player/PlayerDeadBody.h"
#include "game/player/PlayerController.h"

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry& registry) {
    registry.Add<JoysticksUIController>();
    registry.Add<LayerChecker>();
    registry.Add<AnimatorController>();
    registry.Add<PlayerController>();
    registry.Add<PlayerDeadBody>();
}

}  // namespace game
