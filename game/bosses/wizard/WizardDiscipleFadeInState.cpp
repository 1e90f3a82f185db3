/*
 * Brings the boss back at a random arena point: the sprite is switched on and blinks, the damage
 * controller is put out of action, and a routine finishes the state after BlinkSeconds.
 */
#include "game/bosses/wizard/WizardDiscipleFadeInState.h"

#include "game/bosses/wizard/WizardDiscipleController.h"

namespace game {

void WizardDiscipleFadeInState::OnStateStart() {
    wizardDiscipleFadeInStateData = DataAs<WizardDiscipleFadeInStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy) return;
    spriteRenderer = enemy->GetSpriteRenderer();
    damageController = enemy->GetDamageController();
    blinkEffect = enemy->GetBlinkEffect();
    wayPointManager = enemy->GetWayPointManager();
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(true);
    if (BlinkEffect* blink = blinkEffect.Get()) blink->PlayBlinkEffect();
    if (DamageController* hitBox = damageController.Get()) hitBox->Desactive();
    PutInWayPoint();
    // After the move, because which way the hero lies depends on the new place.
    enemy->LookAtPlayer();
    // The routine runs on the enemy, which is the component here; the state is a plain object.
    enemy->StartRoutine(FinishState());
}

void WizardDiscipleFadeInState::PutInWayPoint() {
    if (auto* wizard = dynamic_cast<WizardDiscipleController*>(Enemy())) wizard->PutInWayPoint();
}

engine::Routine WizardDiscipleFadeInState::FinishState() {
    co_await engine::WaitForSeconds(BlinkSeconds);
    if (BlinkEffect* blink = blinkEffect.Get()) blink->StopBlinkEffect();
    if (EnemyGameObject* enemy = Enemy()) enemy->StateFinishedSuccessfully();
}

}  // namespace game
