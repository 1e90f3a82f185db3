#include "game/GameTypes.h"

#include "engine/content/EngineTypes.h"
#include "game/audio/AudioManager.h"
#include "game/player/AnimatorController.h"
#include "game/player/LayerChecker.h"
#include "game/player/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/player/JoysticksUIController.h"
#include "game/scenes/SaveSystem.h"
#include "game/scenes/SavableRecords.h"
#include "game/scenes/SceneHelper.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    if (registry.Find("GameManager")) return;  // once per process
    engine::RegisterEngineTypes(registry);
    registry.Add<GameManager>("GameManager");
    registry.Add<SceneHelper>("SceneHelper");
    registry.Add<JoysticksUIController>("JoysticksUIController");
    registry.Add<LayerChecker>("LayerChecker");
    registry.Add<AnimatorController>("AnimatorController");
    registry.Add<PlayerController>("PlayerController");
    registry.Add<AudioManager>("AudioManager");
    registry.Add<SaveSystem>("SaveSystem");
    registry.Add<PersistentGameObject>("PersistentGameObject");
}

}  // namespace game
