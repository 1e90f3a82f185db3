#include "game/GameTypes.h"
#include "game/vehicles/Asteroid.h"
#include "game/vehicles/FloatingVehicleController.h"
#include "game/vehicles/VehicleFire.h"
#include "game/vehicles/VehicleSkin.h"

namespace game {

// The floating vehicle and the drifting rocks.
void RegisterVehicleTypes(engine::TypeRegistry& registry) {
    registry.Add<FloatingVehicleController>();
    registry.Add<VehicleFire>();
    registry.Add<VehicleSkin>();
    registry.Add<Asteroid>();
}

}  // namespace game
