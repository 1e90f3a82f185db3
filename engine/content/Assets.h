#pragma once
// Typed references to content by path: object templates and asset files. The path is
// interned: every object of a floor carries some of these, each one pointer wide.
#include <string>

#include "engine/core/InternedString.h"

namespace engine {

// An object template by resource path ("Game/GameManager" is content/Resources/Game/GameManager.json).
struct TemplateRef {
    InternedString path;
    bool empty() const { return path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

// An asset file under content/ ("Sprites/hero.png#idle_0", "Sounds/jump.wav").
// The part after '#' names a piece inside the file (a sprite frame in an atlas).
template <typename Kind>
struct Asset {
    InternedString path;
    bool empty() const { return path.empty(); }
    bool operator==(const Asset&) const = default;
    std::string file() const { return path.str().substr(0, path.str().find('#')); }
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

static_assert(sizeof(TemplateRef) == sizeof(void*) && sizeof(SpriteRef) == sizeof(void*));

}  // namespace engine
