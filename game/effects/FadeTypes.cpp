/*
 * Registers the sprite and canvas group fades, which both describe themselves through
 * DescribeFade.
 */
#include "game/GameTypes.h"
#include "game/effects/CanvasFadeEffect.h"
#include "game/effects/SpriteFadeEffect.h"

namespace game {

void RegisterFadeTypes(engine::TypeRegistry& registry) {
    registry.Add<SpriteFadeEffect>();
    registry.Add<CanvasFadeEffect>();
}

}  // namespace game
