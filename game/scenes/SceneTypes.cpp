#include "game/GameTypes.h"
#include "game/scenes/SavableRecords.h"
#include "game/scenes/SaveSystem.h"
#include "game/scenes/SceneHelper.h"

namespace game {

void RegisterSceneTypes(engine::TypeRegistry& registry) {
    registry.Add<SceneHelper>();
    registry.Add<SaveSystem>();
    registry.Add<PersistentGameObject>();
}

}  // namespace game
