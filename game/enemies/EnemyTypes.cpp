#include "game/GameTypes.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/EnemyDebugOverlay.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/enemies/FollowWayPointsActivator.h"
#include "game/enemies/FollowWayPointsController.h"
#include "game/enemies/WayPointManager.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"

namespace game {

// Behaviour states are listed here rather than by self-registering objects in their own
// files: the game is a static library, and the linker drops an object file nothing refers to.
void RegisterEnemyTypes(engine::TypeRegistry& registry) {
    registry.Add<EnemyAgentPlatformer2D>();
    registry.Add<EnemyDebugOverlay>();
    registry.Add<WayPointManager>();
    registry.Add<FollowWayPointsController>();
    registry.Add<FollowWayPointsActivator>();

    registry.AddRecord<EnemyStateData>();
}

}  // namespace game
