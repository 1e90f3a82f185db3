#include "game/bosses/AttackWarning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/audio/AudioManager.h"
#include "game/effects/DamageFeedbackEffect.h"

namespace game {

void AttackWarning::Describe(engine::ClassBuilder<AttackWarning>& b) {
    b.Field("warningColor", &AttackWarning::warningColor)
        .Field("maxAmount", &AttackWarning::maxAmount)
        .Field("pulseSpeed", &AttackWarning::pulseSpeed)
        .Field("warningSfx", &AttackWarning::warningSfx)
        .Field("announcedEvent", &AttackWarning::announcedEvent)
        .Field("eventLeadSeconds", &AttackWarning::eventLeadSeconds);
}

void AttackWarning::Awake() { renderer_ = GetComponent<engine::SpriteRenderer>(); }

void AttackWarning::Begin() {
    if (warning_) return;
    warning_ = true;
    if (!warningSfx.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(warningSfx);
}

void AttackWarning::Warn() {
    Begin();
    openEnded_ = true;
}

void AttackWarning::Warn(float seconds) {
    const float end = engine::Time::time() + seconds;
    if (!warning_ || (!openEnded_ && end > until_)) until_ = end;
    Begin();
}

void AttackWarning::StopWarning() {
    if (!warning_) return;
    warning_ = false;
    openEnded_ = false;
    ShowGlow(false);
}

void AttackWarning::OnDisable() { StopWarning(); }

void AttackWarning::LateUpdate() {
    if (!announcedEvent.empty())
        if (auto* animator = GetComponent<engine::Animator>()) {
            // Half a frame of slack: the clip's own timing is counted in frames.
            const float ahead = animator->SecondsToEvent(announcedEvent);
            if (ahead >= 0 && ahead <= eventLeadSeconds + 0.5f * engine::Time::deltaTime()) Warn(ahead);
        }
    if (warning_ && !openEnded_ && engine::Time::time() >= until_) StopWarning();
    if (warning_) ShowGlow(true);
}

void AttackWarning::ShowGlow(bool on) {
    engine::SpriteRenderer* r = renderer_.Get();
    if (!r) return;
    const bool glowing = r->flashColor == warningColor;
    // Another flash (a hit's) is showing: it has the material until it is over.
    if (!glowing && r->flashAmount > 0) return;
    if (!on) {
        if (glowing) r->SetMaterialFloat(DamageFeedbackEffect::FlashAmountProperty, 0);
        return;
    }
    const float pulse = 0.5f + 0.5f * std::fabs(std::cos(engine::Time::time() * pulseSpeed * 0.5f));
    r->SetMaterialColor(DamageFeedbackEffect::FlashColorProperty, warningColor);
    r->SetMaterialFloat(DamageFeedbackEffect::FlashAmountProperty, maxAmount * pulse);
}

}  // namespace game
