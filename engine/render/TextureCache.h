#pragma once
// Images of the content folder as textures of one window, each loaded once, with the white
// silhouette the flash draws over a sprite.
#include <map>
#include <string>

#include "engine/render/Window.h"

namespace engine {

class TextureCache {
public:
    struct Entry {
        TextureHandle texture;
        TextureHandle silhouette;  // white with the image's alpha
    };

    explicit TextureCache(Window& window) : window_(window) {}
    // By content path ("Tiles/tower.png"); an invalid entry (logged once) when it cannot be loaded.
    const Entry& Get(const std::string& file);

private:
    Window& window_;
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
