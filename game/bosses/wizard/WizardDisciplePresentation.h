#pragma once
// The Wizard Disciple's entrance: it shows up blinking at one of its arena points, harmless to
// touch, and after two seconds the fight begins.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/DamageController.h"
#include "game/effects/BlinkEffect.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/WayPointManager.h"

namespace game {

struct WizardDisciplePresentationData : EnemyStateData {
    static void Describe(engine::RecordBuilder<WizardDisciplePresentationData>& b) { DescribeBase(b); }
};

class WizardDisciplePresentation : public EnemyState {
public:
    static constexpr float BlinkSeconds = 2;

    WizardDisciplePresentationData* wizardDisciplePresentationData = nullptr;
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
