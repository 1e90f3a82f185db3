/*
 * Pulses the sprite's flash material while an AttackWarning runs, and shares that material with
 * hit flashes. LateUpdate asks the warning for its state, and Show tells by the flash colour who
 * holds the material.
 */
#include "game/bosses/AttackWarningGlow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/effects/DamageFeedbackEffect.h"

namespace game {

void AttackWarningGlow::Describe(engine::ClassBuilder<AttackWarningGlow>& b) {
    b.Field("warning", &AttackWarningGlow::warning)
        .Field("glowColor", &AttackWarningGlow::glowColor)
        .Field("maxAmount", &AttackWarningGlow::maxAmount)
        .Field("pulseSpeed", &AttackWarningGlow::pulseSpeed);
}

void AttackWarningGlow::Awake() {
    renderer_ = GetComponent<engine::SpriteRenderer>();
    if (!warning) warning = GetComponent<AttackWarning>();
}

void AttackWarningGlow::LateUpdate() {
    const AttackWarning* w = warning.Get();
    Show(w && w->IsWarning());
}

void AttackWarningGlow::Show(bool on) {
    engine::SpriteRenderer* r = renderer_.Get();
    if (!r) return;
    const bool glowing = r->flashColor == glowColor;
    if (!glowing && r->flashAmount > 0) return;  // a hit's flash: it has the material until it is over
    if (!on) {
        if (glowing && r->flashAmount > 0) r->SetMaterialFloat(DamageFeedbackEffect::FlashAmountProperty, 0);
        return;
    }
    // The cosine's absolute value lies between 0 and 1, so pulse runs from 0.5 to 1 and a
    // maxAmount of 0.6 swings between 0.3 and 0.6. Halving the angle makes up for fabs doubling
    // the beat: 22 radians per second give about 3.5 peaks a second.
    const float pulse = 0.5f + 0.5f * std::fabs(std::cos(engine::Time::time() * pulseSpeed * 0.5f));
    r->SetMaterialColor(DamageFeedbackEffect::FlashColorProperty, glowColor);
    r->SetMaterialFloat(DamageFeedbackEffect::FlashAmountProperty, maxAmount * pulse);
}

}  // namespace game
