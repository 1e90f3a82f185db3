#pragma once
// Blinks, hides or fades in a sprite by its alpha (appearing, vanishing, invulnerable phases).
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class BlinkEffect : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<BlinkEffect>& b);

    float blinkSpeed = 1;     // radians per second
    float fadeInSpeed = 1;    // alpha per second
    float maxBlinkAmount = 0.4f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool playBlinkEffect = false;
    engine::Color currentColor = engine::Color::white();  // its r, g, b are kept by every change

    void Awake() override;

    void PlayBlinkEffect();
    void PlayBlinkEffect(float duration);
    void StopBlinkEffect();
    void Dissapear();
    void FadeInEffect();

private:
    engine::Routine _Blink();
    engine::Routine _StopAfter(float duration);
    engine::Routine _FadeIn();
    engine::SpriteRenderer* Renderer();
    void SetAlpha(float alpha);
};

}  // namespace game
