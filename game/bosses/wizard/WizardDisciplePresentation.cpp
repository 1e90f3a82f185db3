#include "game/bosses/wizard/WizardDisciplePresentation.h"

#include "game/bosses/wizard/WizardDiscipleController.h"

namespace game {

namespace {
WizardDiscipleController* Wizard(EnemyGameObject* enemy) { return dynamic_cast<WizardDiscipleController*>(enemy); }
}  // namespace

void WizardDisciplePresentation::OnStateStart() {
    wizardDisciplePresentationData = DataAs<WizardDisciplePresentationData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy) return;
    spriteRenderer = enemy->GetSpriteRenderer();
    damageController = enemy->GetDamageController();
    blinkEffect = enemy->GetBlinkEffect();
    wayPointManager = enemy->GetWayPointManager();
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(true);
    if (BlinkEffect* blink = blinkEffect.Get()) blink->PlayBlinkEffect();
    // Harmless to touch: it hurts only through its cloud.
    if (DamageController* hitBox = damageController.Get()) hitBox->Desactive();
    PutInWayPoint();
    enemy->LookAtPlayer();
    enemy->StartRoutine(FinishState());
}

void WizardDisciplePresentation::PutInWayPoint() {
    if (WizardDiscipleController* wizard = Wizard(Enemy())) wizard->PutInWayPoint();
}

engine::Routine WizardDisciplePresentation::FinishState() {
    co_await engine::WaitForSeconds(BlinkSeconds);
    if (BlinkEffect* blink = blinkEffect.Get()) blink->StopBlinkEffect();
    WizardDiscipleController* wizard = Wizard(Enemy());
    if (!wizard) co_return;
    if (WizardCloudController* cloud = wizard->GetWizardCloudController()) cloud->FinishPresentation();
    wizard->StateFinishedSuccessfully();
}

}  // namespace game
