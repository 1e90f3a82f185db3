#pragma once
// Scrolls the picture of the renderer beside it sideways (water, fog, clouds).
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

class TextureOffset : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<TextureOffset>& b) {
        b.Field("scrollSpeed", &TextureOffset::scrollSpeed).Field("sortingLayer", &TextureOffset::sortingLayer);
    }
    float scrollSpeed = 0;  // texture widths per second
    std::string sortingLayer;

    void Update() override;
};

}  // namespace game
