#include "game/bosses/AttackWarning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"

namespace game {

void AttackWarning::Describe(engine::ClassBuilder<AttackWarning>& b) {
    b.Field("sprite", &AttackWarning::sprite)
        .Field("tint", &AttackWarning::tint)
        .Field("pulsesPerSecond", &AttackWarning::pulsesPerSecond)
        .Field("warningSfx", &AttackWarning::warningSfx);
}

void AttackWarning::Awake() {
    if (!sprite) sprite = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void AttackWarning::Warn(float seconds) {
    if (seconds <= 0) return;
    if (IsWarning()) {  // the same attack coming: it only lasts longer
        remaining_ = std::max(remaining_, seconds);
        return;
    }
    if (engine::SpriteRenderer* s = sprite.Get()) base_ = s->color;
    remaining_ = seconds;
    shown_ = 0;
    ++warningsGiven_;
    Show(1);
    if (!warningSfx.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(warningSfx);
}

void AttackWarning::Stop() {
    if (!IsWarning()) return;
    remaining_ = 0;
    Show(0);
}

void AttackWarning::Update() {
    if (!IsWarning()) return;
    const float dt = engine::Time::deltaTime();
    shown_ += dt;
    remaining_ -= dt;
    if (remaining_ <= 0) {
        remaining_ = 0;
        Show(0);
        return;
    }
    // Strong from the first frame, never fading out altogether while it lasts.
    Show(0.7f + 0.3f * std::cos(2 * engine::Mathf::PI * pulsesPerSecond * shown_));
}

// Only the colour's hue is touched: fades and hit flashes keep the alpha and the flash material.
void AttackWarning::Show(float amount) {
    engine::SpriteRenderer* s = sprite.Get();
    if (!s) return;
    auto mix = [amount](float from, float to) { return from + (from * to - from) * amount; };
    s->color = {mix(base_.r, tint.r), mix(base_.g, tint.g), mix(base_.b, tint.b), s->color.a};
}

}  // namespace game
