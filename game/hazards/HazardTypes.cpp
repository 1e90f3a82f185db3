/*
 * Adds the six hazard components, tank and ball included, to the type registry it is given; a new
 * hazard class needs its own line and include here.
 */
#include "game/GameTypes.h"
#include "game/hazards/ChainSawController.h"
#include "game/hazards/LaserController.h"
#include "game/hazards/LaserSwitchController.h"
#include "game/hazards/LavaBallController.h"
#include "game/hazards/LavaTankController.h"
#include "game/hazards/PendulumController.h"

namespace game {

void RegisterHazardTypes(engine::TypeRegistry& registry) {
    registry.Add<ChainSawController>();
    registry.Add<LaserController>();
    registry.Add<LaserSwitchController>();
    registry.Add<LavaBallController>();
    registry.Add<LavaTankController>();
    registry.Add<PendulumController>();
}

}  // namespace game
