#include "game/GameTypes.h"

namespace game {

// The Drago Skeleton, the Dragon Fire and the snake bodies they trail.
void RegisterSnakeTypes(engine::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
