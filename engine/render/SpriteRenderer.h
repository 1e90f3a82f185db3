#pragma once
// Draws one sprite at its object's transform, tinted by its colour, in the order of its
// sorting layer and order in layer. Its material offers a flash (a tint towards
// "_FlashColor" by "_FlashAmount", or with "_FlashOutline" set an outline of that colour
// around the sprite instead, for players who want fewer flashes) and a texture offset
// ("_MainTex").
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
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flashColor", &SpriteRenderer::flashColor)
            .Field("flashAmount", &SpriteRenderer::flashAmount)
            .Field("additive", &SpriteRenderer::additive);
    }
    SpriteRef sprite;
    Color color = Color::white();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    Color flashColor = Color::white();
    float flashAmount = 0;
    // Added to what lies beneath instead of drawn over it: a glow lights the wall, never hides it.
    bool additive = false;
    bool flashOutline = false;
    Vector2 textureOffset{};

    // The material's properties by name, as effects address them.
    void SetMaterialColor(const std::string& property, Color c) {
        if (property == "_FlashColor") flashColor = c;
    }
    void SetMaterialFloat(const std::string& property, float v) {
        if (property == "_FlashAmount") flashAmount = v;
        if (property == "_FlashOutline") flashOutline = v != 0;
    }
    float GetMaterialFloat(const std::string& property) const { return property == "_FlashAmount" ? flashAmount : 0; }
    void SetTextureOffset(const std::string& property, Vector2 offset) {
        if (property == "_MainTex") textureOffset = offset;
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
