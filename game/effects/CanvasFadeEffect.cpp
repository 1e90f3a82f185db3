#include "game/effects/CanvasFadeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void CanvasFadeEffect::Awake() { canvasGroup = GetComponent<engine::CanvasGroup>(); }

void CanvasFadeEffect::Update() {
    if (fadeIn) {
        fadeIn = false;
        StartRoutine(_FadeIn());
    }
    if (fadeOut) {
        fadeOut = false;
        StartRoutine(_FadeOut());
    }
}

void CanvasFadeEffect::Apply(float alpha) {
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = alpha;
}

engine::Routine CanvasFadeEffect::_FadeIn() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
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

engine::Routine CanvasFadeEffect::_FadeOut() {
    Apply(1);
    engine::CanvasGroup* g = canvasGroup.Get();
    float alpha = g ? g->alpha : 1;
    while (alpha > 0) {
        float dt = engine::Time::deltaTime();
        alpha -= fadeSpeed * dt;
        Apply(alpha);
        co_await engine::WaitForSeconds(dt);
    }
    Apply(0);
}

engine::Routine CanvasFadeEffect::_FadeOutAndDisable() {
    co_await _FadeOut();
    gameObject()->SetActive(false);
}

bool CanvasFadeEffect::ScreenIsShowing() const {
    engine::CanvasGroup* g = canvasGroup.Get();
    return g && g->alpha >= 1;
}

void CanvasFadeEffect::Hide() { Apply(0); }

}  // namespace game
