#pragma once
// Fades one sprite in or out at a constant alpha rate, keeping the r, g, b it had on creation.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/AlphaFade.h"

namespace game {

class SpriteFadeEffect : public AlphaFade {
public:
    static void Describe(engine::ClassBuilder<SpriteFadeEffect>& b) { DescribeFade(b); }

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color initialColor = engine::Color::white();

    void Awake() override;

protected:
    float Alpha() const override;
    void Apply(float alpha) override;
};

}  // namespace game
