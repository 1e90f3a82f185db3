/*
 * Makes the room, camera and boss area types known to the type registry in one call, so that
 * content can name them. Value types that sit inside other types' fields go in through AddRecord,
 * and classes that content attaches to objects go in through Add.
 */
#include "game/GameTypes.h"
#include "game/world/AreaManager.h"
#include "game/world/BossAreaManager.h"
#include "game/world/BossFightActivator.h"
#include "game/world/BoundaryData.h"
#include "game/world/CameraBackgroundController.h"
#include "game/world/CameraController.h"
#include "game/world/CameraSize.h"
#include "game/world/RoomDoor.h"
#include "game/world/RoomDoorPlayerChecker.h"
#include "game/world/RoomPlayerCheck.h"

namespace game {

void RegisterWorldTypes(engine::TypeRegistry& registry) {
    registry.AddRecord<BoundaryRange>();
    registry.AddRecord<BoundaryData>();
    registry.AddRecord<CameraSize>();
    registry.Add<CameraController>();
    registry.Add<CameraBackgroundController>();
    registry.Add<RoomDoorPlayerChecker>();
    registry.Add<RoomPlayerCheck>();
    registry.Add<RoomDoor>();
    registry.Add<AreaManager>();
    registry.Add<BossAreaManager>();
    registry.Add<BossFightActivator>();
}

}  // namespace game
