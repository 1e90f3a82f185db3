#include "game/GameTypes.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"

namespace game {

// The shared behaviours and their records, by class name. Listed here rather than registered
// from each file: the game is a static library, and the linker drops what nothing refers to.
void RegisterEnemyBehaviourTypes(engine::TypeRegistry& registry) {
    registry.AddRecord<IdleEnemyStateData>();
    registry.AddPlain<IdleEnemyState, EnemyState>();
    registry.AddRecord<WalkOnGroundStateData>();
    registry.AddPlain<WalkOnGroundState, EnemyState>();
}

}  // namespace game
