/*
 * Carries out the storm cloud's strike as one routine: it slides along x to where the hero stood
 * when the attack began, pauses, sets off the lightning, waits for it to play out and then
 * reports. The reporter is looked up only at the very end, so the one set last gets the report.
 */
#include "game/bosses/wizard/WizardCloudController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bosses/AttackWarning.h"
#include "game/player/PlayerController.h"

namespace game {

void WizardCloudController::Describe(engine::ClassBuilder<WizardCloudController>& b) {
    b.Field("blinkEffect", &WizardCloudController::blinkEffect)
        .Field("lightningController", &WizardCloudController::lightningController)
        .Field("speed", &WizardCloudController::speed)
        .Field("attackWarning", &WizardCloudController::attackWarning);
}

// The cloud hangs where it was made, whatever its master does next.
void WizardCloudController::Start() {
    if (BlinkEffect* blink = blinkEffect.Get()) blink->PlayBlinkEffect();
    transform()->SetParent(nullptr, true);
}

void WizardCloudController::FinishPresentation() {
    if (BlinkEffect* blink = blinkEffect.Get()) blink->StopBlinkEffect();
}

void WizardCloudController::Forewarn() {
    if (AttackWarning* warning = attackWarning.Get()) warning->Warn(WarningMaxSeconds);
}

void WizardCloudController::Attack() { StartRoutine(AttackRutine()); }

engine::Routine WizardCloudController::AttackRutine() {
    PlayerController* hero = PlayerController::instance();
    // Read once, so the hero can step away while the cloud slides. Without a hero the target is
    // the cloud's own x: the loop is skipped and it strikes in place.
    const float targetX = hero ? hero->transform()->position().x : transform()->position().x;
    const float direction = targetX - transform()->position().x < 0 ? -1.0f : 1.0f;
    while (std::fabs(transform()->position().x - targetX) >= ArrivalDistance) {
        // Never past the target: a fast cloud would otherwise skip the arrival and slide on.
        const float left = std::fabs(targetX - transform()->position().x);
        // With speed 2 and a frame of 0.1 s the step is 0.2; at 0.15 from the target it is cut to
        // 0.15.
        transform()->Translate({direction * std::min(speed * engine::Time::deltaTime(), left), 0, 0});
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(StrikeDelaySeconds);
    if (AttackWarning* warning = attackWarning.Get()) warning->Stop();
    if (LightningController* lightning = lightningController.Get()) lightning->Attack();
    co_await engine::WaitForSeconds(AfterStrikeSeconds);
    // The waiting state may have been dropped by now; the lock then yields null and nobody is
    // told.
    if (std::shared_ptr<IWizardCloudController> reporter = wizardCloud.lock()) reporter->AttackWasFinished();
}

}  // namespace game
