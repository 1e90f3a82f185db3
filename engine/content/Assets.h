#pragma once
// Typed references to content by path: object templates and asset files.
#include <string>

namespace engine {

// An object template by resource path ("Game/GameManager" is content/Resources/Game/GameManager.json).
struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

// An asset file under content/ ("Sprites/hero.png#idle_0", "Sounds/jump.wav").
// The part after '#' names a piece inside the file (a sprite frame in an atlas).
template <typename Kind>
struct Asset {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const Asset&) const = default;
    std::string file() const { return path.substr(0, path.find('#')); }
};

struct SpriteKind {
    static constexpr const char* Name = "sprite";
};
struct AudioClipKind {
    static constexpr const char* Name = "sound";
};
struct AnimationClipKind {
    static constexpr const char* Name = "animation";
};
using SpriteRef = Asset<SpriteKind>;
using AudioClipRef = Asset<AudioClipKind>;
using AnimationClipRef = Asset<AnimationClipKind>;

}  // namespace engine
