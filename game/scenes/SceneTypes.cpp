#include "game/GameTypes.h"
#include "game/scenes/LevelData.h"
#include "game/scenes/LevelPointData.h"
#include "game/scenes/SavableRecords.h"
#include "game/scenes/SaveSystem.h"
#include "game/scenes/SceneHelper.h"
#include "game/scenes/SceneManager2.h"
#include "game/world/RoomPortal.h"
#include "game/world/ScenePortal.h"

namespace game {

void RegisterSceneTypes(engine::TypeRegistry& registry) {
    registry.Add<SceneHelper>();
    registry.Add<SceneManager2>();
    registry.Add<SaveSystem>();
    registry.Add<PersistentGameObject>();
    registry.AddRecord<LevelData>();
    registry.AddRecord<LevelPointData>();
    // The floor doors are the scene loader's half of a floor change.
    registry.Add<ScenePortal>();
    registry.Add<RoomPortal>();
}

}  // namespace game
