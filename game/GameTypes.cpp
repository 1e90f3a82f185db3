#include "game/GameTypes.h"

#include "game/core/GameManager.h"
#include "game/player/JoysticksUIController.h"
#include "game/scenes/SceneHelper.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    if (registry.Find("GameManager")) return;  // once per process
    registry.Add<GameManager>("GameManager");
    registry.Add<SceneHelper>("SceneHelper");
    registry.Add<JoysticksUIController>("JoysticksUIController");
}

}  // namespace game
