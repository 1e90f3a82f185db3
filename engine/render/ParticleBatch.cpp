/*
 * Turns a system's particles into one list of vertices and indices and hands it to the window in a
 * single call. Each visible particle becomes a square centred on its view position, coloured and
 * sized by the system for its age. Fully transparent particles and those outside the view are left
 * out before any vertices are made.
 */
#include "engine/render/ParticleBatch.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer2D.h"

namespace engine {

namespace {
// Adding 0.5 rounds to the nearest step: 0.5 gives 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

std::size_t ParticleBatch::Draw(Window& window, const ParticleSystem& system, const SpriteFrame* frame, float ppu,
                                const std::function<Vector2(Vector2)>& toView) {
    const std::vector<Particle>& ps = system.particles();
    if (ps.empty()) return 0;
    vertices_.clear();
    indices_.clear();
    // Without a usable frame the full 0..1 range goes out with an empty texture handle.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    TextureHandle texture;
    if (frame && frame->texture.valid() && frame->texture.width > 0 && frame->texture.height > 0) {
        texture = frame->texture;
        float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
        // Pixels to texture fractions: a frame at x = 16, 16 wide, in a texture 64 wide spans 0.25
        // to 0.5.
        u0 = static_cast<float>(frame->x) / tw;
        v0 = static_cast<float>(frame->y) / th;
        u1 = static_cast<float>(frame->x + frame->w) / tw;
        v1 = static_cast<float>(frame->y + frame->h) / th;
    }
    float vw = static_cast<float>(window.settings().viewWidth), vh = static_cast<float>(window.settings().viewHeight);
    for (const Particle& p : ps) {
        Color c = system.ColorAt(p);
        if (c.a <= 0) continue;
        float half = std::max(0.5f, system.SizeAt(p) * ppu * 0.5f);  // never thinner than a pixel
        Vector2 at = toView(p.position);
        // Tests the square's edges, not its centre, so a particle half over the border is still
        // drawn.
        if (at.x + half < 0 || at.y + half < 0 || at.x - half > vw || at.y - half > vh) continue;
        // Taken before the corners are added, so indices point at this particle's own four: the
        // second one uses 4, 5, 6 and 4, 6, 7.
        int base = static_cast<int>(vertices_.size());
        std::uint8_t r = Byte(c.r), g = Byte(c.g), b = Byte(c.b), a = Byte(c.a);
        vertices_.push_back({{at.x - half, at.y - half}, r, g, b, a, {u0, v0}});
        vertices_.push_back({{at.x + half, at.y - half}, r, g, b, a, {u1, v0}});
        vertices_.push_back({{at.x + half, at.y + half}, r, g, b, a, {u1, v1}});
        vertices_.push_back({{at.x - half, at.y + half}, r, g, b, a, {u0, v1}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    window.DrawGeometry(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()));
    return vertices_.size() / 4;
}

}  // namespace engine
