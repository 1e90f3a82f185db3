#include "game/GameTypes.h"

namespace game {

// The Spider, its thread and its webs.
void RegisterSpiderTypes(engine::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
