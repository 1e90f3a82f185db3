#pragma once
// Images of the content folder as textures of one window, each loaded once, with the white
// silhouette the flash draws over a sprite made when a flash first needs it.
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Window.h"

namespace engine {

class TextureCache {
public:
    struct Entry {
        TextureHandle texture;
        TextureHandle silhouette;  // white with the image's alpha, once asked for
        bool silhouetteTried = false;
        std::vector<std::uint8_t> alpha;  // the image's alpha, row by row
    };

    explicit TextureCache(Window& window) : window_(window) {}
    // By content path ("Tiles/tower.png"); an invalid entry (logged once) when it cannot be loaded.
    const Entry& Get(const std::string& file);
    // The image's silhouette; invalid if the image cannot be loaded.
    TextureHandle Silhouette(const std::string& file);
    // Whether every pixel of the image inside the rectangle is opaque.
    static bool Opaque(const Entry& entry, PixelRect r);

private:
    Window& window_;
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
