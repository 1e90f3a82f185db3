#pragma once
// Draws one particle system's live particles as quads in a single call to the window, with
// buffers kept from frame to frame so a steady number of particles draws without allocating.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Window.h"

namespace engine {

class ParticleSystem;
struct SpriteFrame;

class ParticleBatch {
public:
    // `toView` maps a world point to the view's pixels; `ppu` is view pixels per world unit.
    // Returns the number of particles drawn.
    std::size_t Draw(Window& window, const ParticleSystem& system, const SpriteFrame* frame, float ppu,
                     const std::function<Vector2(Vector2)>& toView);

private:
    std::vector<GeometryVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
