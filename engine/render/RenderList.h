#pragma once
// The world's live sprite renderers, tile maps and cameras, so a frame draws what is there
// without searching the world. A component joins when it is enabled and leaves when it is
// disabled, whatever turned it off (its object deactivated, destroyed, or the world ending).
#include <cstddef>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class SpriteRenderer;
class TileMapRenderer;
class Camera;
class ParticleSystem;

class RenderList : public EngineSystem {
public:
    // The world's list, made on first use.
    static RenderList& Of(World& world);
    static RenderList* Find(World& world) { return world.GetModule<RenderList>(); }

    template <typename T>
    struct Entry {
        T* component;
        std::size_t sequence;  // the order they joined, for ties in drawing order
    };

    void Add(SpriteRenderer* s) { Join(sprites_, s); }
    void Remove(SpriteRenderer* s) { Leave(sprites_, s); }
    void Add(TileMapRenderer* m) { Join(maps_, m); }
    void Remove(TileMapRenderer* m) { Leave(maps_, m); }
    void Add(Camera* c) { Join(cameras_, c); }
    void Remove(Camera* c) { Leave(cameras_, c); }
    void Add(ParticleSystem* p) { Join(particles_, p); }
    void Remove(ParticleSystem* p) { Leave(particles_, p); }

    const std::vector<Entry<SpriteRenderer>>& sprites() const { return sprites_; }
    const std::vector<Entry<TileMapRenderer>>& maps() const { return maps_; }
    const std::vector<Entry<Camera>>& cameras() const { return cameras_; }
    const std::vector<Entry<ParticleSystem>>& particles() const { return particles_; }

private:
    template <typename T>
    void Join(std::vector<Entry<T>>& list, T* c) {
        list.push_back({c, next_++});  // enable and disable come in pairs, so never twice
    }
    template <typename T>
    static void Leave(std::vector<Entry<T>>& list, T* c) {
        // Kept in order: the first camera wins, and ties between sprites keep their order.
        // Searched from the back: short-lived ones (shots, sparks) are the recent ones.
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i].component == c) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::vector<Entry<SpriteRenderer>> sprites_;
    std::vector<Entry<TileMapRenderer>> maps_;
    std::vector<Entry<Camera>> cameras_;
    std::vector<Entry<ParticleSystem>> particles_;
    std::size_t next_ = 0;
};

}  // namespace engine
