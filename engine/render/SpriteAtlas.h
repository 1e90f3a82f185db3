#pragma once
// The frames of a sprite image, named in the file beside it (Sprites/hero.json for
// Sprites/hero.png): { "pixelsPerUnit": 32, "frames": { "idle_0": { "x": 0, "y": 0, "w": 32,
// "h": 56, "pivot": [0.5, 0] } } }. The pivot is the frame's anchor from its bottom left, in
// 0..1 of its size; an image without an atlas is one frame anchored at its centre.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct AtlasFrame {
    int x = 0, y = 0, w = 0, h = 0;
    Vector2 pivot{0.5f, 0.5f};
};

class SpriteAtlas {
public:
    // The atlas of an image of `width` × `height` pixels; errors in its file are logged and
    // leave the whole image as the only frame.
    static SpriteAtlas ForImage(const std::string& imageFile, int width, int height);

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Empty (logged) for a name the atlas lacks; the whole image for an empty name.
    std::optional<AtlasFrame> Frame(const std::string& name) const;

private:
    std::string file_;
    float pixelsPerUnit_ = 32;
    AtlasFrame whole_;
    std::map<std::string, AtlasFrame> frames_;
};

}  // namespace engine
