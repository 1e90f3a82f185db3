/*
 * Steps alpha by fadeSpeed times the frame time in a routine until it reaches the far end, handing
 * each value to the subclass through Apply.
 */
#include "game/effects/AlphaFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void AlphaFade::Update() {
    if (fadeIn) {
        // Cleared first, so one request starts one fade.
        fadeIn = false;
        StartRoutine(_FadeIn());
    }
    if (fadeOut) {
        fadeOut = false;
        StartRoutine(_FadeOut());
    }
}

engine::Routine AlphaFade::_FadeIn() {
    float alpha = 0;
    Apply(alpha);
    while (alpha < 1) {
        float dt = engine::Time::deltaTime();
        alpha += fadeSpeed * dt;
        Apply(alpha);
        co_await engine::WaitForSeconds(dt);
    }
    // The last step can overshoot: 0.9 plus 0.3 gives 1.2, so the exact end is set here.
    Apply(1);
}

engine::Routine AlphaFade::_FadeOut() {
    float alpha = 1;
    Apply(alpha);
    while (alpha > 0) {
        float dt = engine::Time::deltaTime();
        alpha -= fadeSpeed * dt;
        Apply(alpha);
        co_await engine::WaitForSeconds(dt);
    }
    Apply(0);
}

engine::Routine AlphaFade::_FadeOutAndDisable() {
    co_await _FadeOut();
    gameObject()->SetActive(false);
}

}  // namespace game
