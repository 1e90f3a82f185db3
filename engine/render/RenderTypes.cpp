/*
 * Puts the sprite, animator, camera, tile map and particle components into the registry it is
 * given; each type added needs its header included above.
 */
#include "engine/content/EngineTypes.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMapRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<SpriteRenderer>();
    registry.Add<Animator>();
    registry.Add<Camera>();
    registry.Add<TileMapRenderer>();
    registry.Add<ParticleSystem>();
}

}  // namespace engine
