/*
 * Hands the turret and shell component classes to the type registry passed in; a component class
 * added beside them needs its own Add call here to be registered with them.
 */
#include "game/GameTypes.h"
#include "game/turrets/Shell.h"
#include "game/turrets/TurretCircleState.h"
#include "game/turrets/TurretHalfMoon.h"
#include "game/turrets/TurretLaserActivator.h"
#include "game/turrets/TurretPlayerChaser.h"
#include "game/turrets/WeaponController.h"

namespace game {

void RegisterTurretTypes(engine::TypeRegistry& registry) {
    registry.Add<WeaponController>();
    registry.Add<TurretHalfMoon>();
    registry.Add<TurretPlayerChaser>();
    registry.Add<Shell>();
    registry.Add<TurretCircleState>();
    registry.Add<TurretLaserActivator>();
}

}  // namespace game
