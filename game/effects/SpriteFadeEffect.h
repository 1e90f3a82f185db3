#pragma once
// Fades one sprite in or out at a constant alpha rate, keeping the r, g, b it had on creation.
// Callers start a fade and go on, or run `_FadeIn` / `_FadeOut` in their own routine and wait.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SpriteFadeEffect : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<SpriteFadeEffect>& b) {
        b.Field("fadeSpeed", &SpriteFadeEffect::fadeSpeed)
            .Field("fadeIn", &SpriteFadeEffect::fadeIn)
            .Field("fadeOut", &SpriteFadeEffect::fadeOut);
    }

    float fadeSpeed = 1;  // alpha per second; must be positive
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Requests, set in the template or by hand: each starts its fade on the next frame.
    bool fadeIn = false;
    bool fadeOut = false;
    engine::Color initialColor = engine::Color::white();

    void Awake() override;
    void Update() override;

    void FadeIn() { StartRoutine(_FadeIn()); }
    void FadeOut() { StartRoutine(_FadeOut()); }
    void FadeOutAndDisable() { StartRoutine(_FadeOutAndDisable()); }
    engine::Routine _FadeIn();
    engine::Routine _FadeOut();
    engine::Routine _FadeOutAndDisable();
    bool ScreenIsShowing() const;

private:
    void Apply(float alpha);
};

}  // namespace game
