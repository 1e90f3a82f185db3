/*
 * Adds the power-up components to the type registry in a single call. A new component of this
 * group needs its own line here as well as its include.
 */
#include "game/GameTypes.h"
#include "game/powerups/BookPowerUp.h"
#include "game/powerups/PotionPowerUp.h"
#include "game/powerups/PowerUpHolderController.h"
#include "game/powerups/PowerUpPickUpController.h"
#include "game/powerups/PowerUpProvederController.h"

namespace game {

void RegisterPowerUpTypes(engine::TypeRegistry& registry) {
    registry.Add<PowerUpHolderController>();
    registry.Add<PotionPowerUp>();
    registry.Add<BookPowerUp>();
    registry.Add<PowerUpPickUpController>();
    registry.Add<PowerUpProvederController>();
}

}  // namespace game
