#pragma once
// Draws one sprite at its object's transform, tinted by its colour, in the order of its
// sorting layer and order in layer.
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    static void Describe(ClassBuilder<SpriteRenderer>& b) {
        b.Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
            .Field("sortingOrder", &SpriteRenderer::sortingOrder)
            .Field("flipX", &SpriteRenderer::flipX);
    }
    SpriteRef sprite;
    Color color = Color::white();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;
};

}  // namespace engine
