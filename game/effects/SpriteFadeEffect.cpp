#include "game/effects/SpriteFadeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void SpriteFadeEffect::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) initialColor = r->color;
}

void SpriteFadeEffect::Update() {
    if (fadeIn) {
        fadeIn = false;
        StartRoutine(_FadeIn());
    }
    if (fadeOut) {
        fadeOut = false;
        StartRoutine(_FadeOut());
    }
}

void SpriteFadeEffect::Apply(float alpha) {
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) r->color = {initialColor.r, initialColor.g, initialColor.b, alpha};
}

// A fade always starts from the opposite end, whatever the alpha is now.
engine::Routine SpriteFadeEffect::_FadeIn() {
    float alpha = 0;
    Apply(alpha);
    while (alpha < 1) {
        float dt = engine::Time::deltaTime();
        alpha += fadeSpeed * dt;
        Apply(alpha);
        co_await engine::WaitForSeconds(dt);
    }
    Apply(1);
}

engine::Routine SpriteFadeEffect::_FadeOut() {
    Apply(1);
    engine::SpriteRenderer* r = spriteRenderer.Get();
    float alpha = r ? r->color.a : 1;
    while (alpha > 0) {
        float dt = engine::Time::deltaTime();
        alpha -= fadeSpeed * dt;
        Apply(alpha);
        co_await engine::WaitForSeconds(dt);
    }
    Apply(0);
}

engine::Routine SpriteFadeEffect::_FadeOutAndDisable() {
    co_await _FadeOut();
    gameObject()->SetActive(false);
}

bool SpriteFadeEffect::ScreenIsShowing() const {
    engine::SpriteRenderer* r = spriteRenderer.Get();
    return r && r->color.a >= 1;
}

}  // namespace game
