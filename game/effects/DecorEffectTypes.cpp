/*
 * Registers the decoration components, from splats and breaking ground to scrolling, spinning and
 * bobbing scenery. Each type listed has a static Describe that ties its fields to text names, so a
 * renamed name there no longer matches data stored under the old one.
 */
#include "game/GameTypes.h"
#include "game/effects/AutoDestroy.h"
#include "game/effects/Background.h"
#include "game/effects/BloodSplat.h"
#include "game/effects/GameObjectRotation.h"
#include "game/effects/GrowUpEffect.h"
#include "game/effects/ParallaxController.h"
#include "game/effects/RayCastSplat.h"
#include "game/effects/RemoveGroundEffect.h"
#include "game/effects/SplatParticles.h"
#include "game/effects/TextureOffset.h"
#include "game/effects/WaveMovement.h"

namespace game {

void RegisterDecorEffectTypes(engine::TypeRegistry& registry) {
    registry.Add<BloodSplat>();
    registry.Add<SplatParticles>();
    registry.Add<RayCastSplat>();
    registry.Add<RemoveGroundEffect>();
    registry.Add<GrowUpEffect>();
    registry.Add<ParallaxController>();
    registry.Add<Background>();
    registry.Add<TextureOffset>();
    registry.Add<GameObjectRotation>();
    registry.Add<WaveMovement>();
    registry.Add<AutoDestroy>();
}

}  // namespace game
