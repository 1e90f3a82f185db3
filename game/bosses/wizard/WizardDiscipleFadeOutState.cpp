/*
 * Takes the boss out of sight: it blinks in place, turned to the hero and with its damage
 * controller off, and a routine then hides it and finishes the state.
 */
#include "game/bosses/wizard/WizardDiscipleFadeOutState.h"

#include "game/enemies/EnemyGameObject.h"

namespace game {

void WizardDiscipleFadeOutState::OnStateStart() {
    wizardDiscipleFadeOutStateData = DataAs<WizardDiscipleFadeOutStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy) return;
    spriteRenderer = enemy->GetSpriteRenderer();
    damageController = enemy->GetDamageController();
    blinkEffect = enemy->GetBlinkEffect();
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(true);
    if (DamageController* hitBox = damageController.Get()) hitBox->Desactive();
    if (BlinkEffect* blink = blinkEffect.Get()) blink->PlayBlinkEffect();
    enemy->LookAtPlayer();
    enemy->StartRoutine(FinishState());
}

engine::Routine WizardDiscipleFadeOutState::FinishState() {
    co_await engine::WaitForSeconds(BlinkSeconds);
    // Unlike the show-up, which merely stops the blink, this leaves the boss hidden; the next
    // show-up enables the sprite again.
    if (BlinkEffect* blink = blinkEffect.Get()) blink->Dissapear();
    if (EnemyGameObject* enemy = Enemy()) enemy->StateFinishedSuccessfully();
}

}  // namespace game
