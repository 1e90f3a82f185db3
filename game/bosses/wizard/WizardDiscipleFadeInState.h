#pragma once
// The Wizard Disciple shows up again at a random arena point, blinking for three seconds.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/DamageController.h"
#include "game/effects/BlinkEffect.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/WayPointManager.h"

namespace game {

struct WizardDiscipleFadeInStateData : EnemyStateData {
    static void Describe(engine::RecordBuilder<WizardDiscipleFadeInStateData>& b) { DescribeBase(b); }
};

class WizardDiscipleFadeInState : public EnemyState {
public:
    static constexpr float BlinkSeconds = 3;

    WizardDiscipleFadeInStateData* wizardDiscipleFadeInStateData = nullptr;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<DamageController> damageController;
    engine::Ref<BlinkEffect> blinkEffect;
    engine::Ref<WayPointManager> wayPointManager;

    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override {}

    void PutInWayPoint();

private:
    engine::Routine FinishState();
};

}  // namespace game
