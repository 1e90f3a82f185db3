/*
 * Adds the combat components to the registry handed in, one Add for each concrete component; the
 * interfaces they implement, such as ICombatTarget, are not registered themselves.
 */
#include "game/GameTypes.h"
#include "game/combat/BreakableController.h"
#include "game/combat/ChildCollision.h"
#include "game/combat/DamageController.h"
#include "game/combat/DamageDelegator.h"
#include "game/combat/HitBoxPatrolController.h"
#include "game/combat/WeakPointController.h"

namespace game {

void RegisterCombatTypes(engine::TypeRegistry& registry) {
    registry.Add<DamageController>();
    registry.Add<DamageDelegator>();
    registry.Add<WeakPointController>();
    registry.Add<ChildCollision>();
    registry.Add<BreakableController>();
    registry.Add<HitBoxPatrolController>();
}

}  // namespace game
