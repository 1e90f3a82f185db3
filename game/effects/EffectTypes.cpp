/*
 * Registers the hit feedback and blink components, whose Describe functions name their tunable
 * fields.
 */
#include "game/GameTypes.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/DamageFeedbackEffect.h"

namespace game {

void RegisterEffectTypes(engine::TypeRegistry& registry) {
    registry.Add<DamageFeedbackEffect>();
    registry.Add<BlinkEffect>();
}

}  // namespace game
