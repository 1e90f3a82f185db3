/*
 * Declares the vanishing step of the boss's cycle and its data record. Starting the state fetches
 * the enemy's parts and launches FinishState, so the per-frame update has nothing to do.
 */
#pragma once
// After a strike the Wizard Disciple blinks for two seconds and vanishes.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/DamageController.h"
#include "game/effects/BlinkEffect.h"
#include "game/enemies/EnemyState.h"

namespace game {

struct WizardDiscipleFadeOutStateData : EnemyStateData {
    static void Describe(engine::RecordBuilder<WizardDiscipleFadeOutStateData>& b) { DescribeBase(b); }
};

class WizardDiscipleFadeOutState : public EnemyState {
public:
    static constexpr float BlinkSeconds = 2;

    // Null until OnStateStart binds it; the record belongs to the controller.
    WizardDiscipleFadeOutStateData* wizardDiscipleFadeOutStateData = nullptr;
    // These three are filled from the enemy on start and may be empty, so each is checked before
    // use.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<DamageController> damageController;
    engine::Ref<BlinkEffect> blinkEffect;

    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override {}

private:
    engine::Routine FinishState();
};

}  // namespace game
