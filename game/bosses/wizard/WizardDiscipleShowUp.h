#pragma once
// The Wizard Disciple showing up at one of his arena points: visible again, blinking, harmless to
// touch (he hurts only through his cloud) and facing the hero, for a set time. His entrance and
// each of his returns are this with their own blink and ending.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/DamageController.h"
#include "game/effects/BlinkEffect.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/WayPointManager.h"

namespace game {

class WizardDiscipleController;

class WizardDiscipleShowUp : public EnemyState {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<DamageController> damageController;
    engine::Ref<BlinkEffect> blinkEffect;
    engine::Ref<WayPointManager> wayPointManager;

    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override {}

    void PutInWayPoint();

protected:
    explicit WizardDiscipleShowUp(float blinkSeconds) : blinkSeconds_(blinkSeconds) {}
    // Binds the behaviour's own record; called first on start.
    virtual void BindData() = 0;
    // Once the blink is over; finishes the state by default.
    virtual void OnShownUp(EnemyGameObject& enemy);
    static WizardDiscipleController* Wizard(EnemyGameObject* enemy);

private:
    engine::Routine FinishState();
    float blinkSeconds_;
};

}  // namespace game
