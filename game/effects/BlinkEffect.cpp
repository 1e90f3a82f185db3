/*
 * Drives a sprite's alpha from routines that write through SetAlpha, which takes red, green and
 * blue from currentColor and so needs that colour read from the renderer first. Blinking runs for
 * as long as playBlinkEffect is true; stopping or hiding clears the flag and then sets a final
 * alpha. A timed blink is an ordinary blink plus a second routine that stops it.
 */
#include "game/effects/BlinkEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void BlinkEffect::Describe(engine::ClassBuilder<BlinkEffect>& b) {
    b.Field("blinkSpeed", &BlinkEffect::blinkSpeed)
        .Field("fadeInSpeed", &BlinkEffect::fadeInSpeed)
        .Field("maxBlinkAmount", &BlinkEffect::maxBlinkAmount);
}

void BlinkEffect::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) currentColor = r->color;
}

// Finds a renderer that was missing in Awake and takes its colour at that moment, so a late sprite
// keeps its own tint instead of the default white.
engine::SpriteRenderer* BlinkEffect::Renderer() {
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) return r;
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* r = spriteRenderer.Get();
    if (r) currentColor = r->color;
    return r;
}

void BlinkEffect::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* r = Renderer()) r->color = {currentColor.r, currentColor.g, currentColor.b, alpha};
}

void BlinkEffect::PlayBlinkEffect() {
    playBlinkEffect = true;
    StartRoutine(_Blink());
}

void BlinkEffect::PlayBlinkEffect(float duration) {
    PlayBlinkEffect();
    StartRoutine(_StopAfter(duration));
}

void BlinkEffect::StopBlinkEffect() {
    playBlinkEffect = false;
    SetAlpha(1);
}

void BlinkEffect::Dissapear() {
    playBlinkEffect = false;
    SetAlpha(0);
}

void BlinkEffect::FadeInEffect() { StartRoutine(_FadeIn()); }

// Dips from maxBlinkAmount to clear and back while the cosine is positive and holds
// maxBlinkAmount while it is negative: never more opaque than maxBlinkAmount.
engine::Routine BlinkEffect::_Blink() {
    while (playBlinkEffect) {
        // With maxBlinkAmount 0.4, a cosine of 0.5 gives alpha 0.2 and a cosine of -0.5 gives 0.4.
        float a = std::cos(engine::Time::time() * blinkSpeed) * maxBlinkAmount;
        SetAlpha(a < 0 ? maxBlinkAmount : a);
        co_await engine::NextFrame();
    }
}

engine::Routine BlinkEffect::_StopAfter(float duration) {
    co_await engine::WaitForSeconds(duration);
    StopBlinkEffect();
}

engine::Routine BlinkEffect::_FadeIn() {
    SetAlpha(0);
    engine::SpriteRenderer* r = Renderer();
    if (!r) co_return;
    currentColor = r->color;
    float alpha = 0;
    // The renderer is looked up again after every wait: it may have gone meanwhile.
    while ((r = Renderer()) && r->color.a < 1) {
        // The loop ends once the sprite itself shows full alpha, so StopBlinkEffect also ends a
        // fade. At speed 1 and frames of 0.25 s the writes are 0, 0.25, 0.5, 0.75 and 1.
        SetAlpha(std::min(alpha, 1.0f));
        alpha += fadeInSpeed * engine::Time::deltaTime();
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
    SetAlpha(1);
}

}  // namespace game
