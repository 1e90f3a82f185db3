#pragma once
// The Wizard Disciple's storm cloud: it stays put while its master teleports, and on each of
// its attacks slides over where the hero stood and strikes with its lightning.
#include <memory>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/bosses/wizard/IWizardCloudController.h"
#include "game/bosses/wizard/LightningController.h"
#include "game/effects/BlinkEffect.h"


namespace game {

class AttackWarning;

class WizardCloudController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<WizardCloudController>& b);

    static constexpr float ArrivalDistance = 0.1f;
    static constexpr float StrikeDelaySeconds = 0.2f;  // over the target, before the bolt
    static constexpr float AfterStrikeSeconds = 0.6f;  // the bolt and its fires, before the report
    // The longest a cast and a slide across the arena take; the strike ends the glow sooner.
    static constexpr float WarningMaxSeconds = 12;

    engine::Ref<BlinkEffect> blinkEffect;
    engine::Ref<LightningController> lightningController;
    float speed = 2;
    // Glows from the moment its master begins the cast until the bolt falls.
    engine::Ref<AttackWarning> attackWarning;
    // The state waiting for this attack; a state object, so held weakly.
    std::weak_ptr<IWizardCloudController> wizardCloud;

    void Start() override;

    void SetWizardCloudReporter(std::weak_ptr<IWizardCloudController> reporter) { wizardCloud = std::move(reporter); }
    void FinishPresentation();
    // The cast has begun: the cloud announces its strike, before it even slides.
    void Forewarn();
    void Attack();
    engine::Routine AttackRutine();
};

}  // namespace game
