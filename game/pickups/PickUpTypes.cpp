/*
 * Adds the floating text, the heart and the score item to the type registry it is given.
 */
#include "game/GameTypes.h"
#include "game/pickups/CollectablePickUp.h"
#include "game/pickups/FloatingTextController.h"
#include "game/pickups/HeartPickUp.h"

namespace game {

void RegisterPickUpTypes(engine::TypeRegistry& registry) {
    registry.Add<FloatingTextController>();
    registry.Add<HeartPickUp>();
    registry.Add<CollectablePickUp>();
}

}  // namespace game
