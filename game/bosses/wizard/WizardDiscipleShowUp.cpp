/*
 * Holds the shared course of the entrance and the returns. OnStateStart binds the data, fetches
 * the enemy's parts, makes the boss visible and harmless, and places it; FinishState waits out the
 * blink and hands over to OnShownUp, which a subclass may replace.
 */
#include "game/bosses/wizard/WizardDiscipleShowUp.h"

#include "game/bosses/wizard/WizardDiscipleController.h"

namespace game {

WizardDiscipleController* WizardDiscipleShowUp::Wizard(EnemyGameObject* enemy) {
    return dynamic_cast<WizardDiscipleController*>(enemy);
}

void WizardDiscipleShowUp::OnStateStart() {
    BindData();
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
    // Follows the move, since the side the hero is on depends on the new place.
    enemy->LookAtPlayer();
    enemy->StartRoutine(FinishState());
}

// An override must finish the state itself, or the controller never moves on.
void WizardDiscipleShowUp::OnShownUp(EnemyGameObject& enemy) { enemy.StateFinishedSuccessfully(); }

void WizardDiscipleShowUp::PutInWayPoint() {
    // For an enemy that is not a WizardDiscipleController the cast gives null and nothing moves.
    if (WizardDiscipleController* wizard = Wizard(Enemy())) wizard->PutInWayPoint();
}

engine::Routine WizardDiscipleShowUp::FinishState() {
    co_await engine::WaitForSeconds(blinkSeconds_);
    if (BlinkEffect* blink = blinkEffect.Get()) blink->StopBlinkEffect();
    if (EnemyGameObject* enemy = Enemy()) OnShownUp(*enemy);
}

}  // namespace game
