#include "game/GameTypes.h"

namespace game {

// The floating vehicle and the drifting rocks.
void RegisterVehicleTypes(engine::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
