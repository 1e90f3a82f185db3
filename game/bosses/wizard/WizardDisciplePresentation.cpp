/*
 * Ends the entrance: the cloud stops blinking first, then the state finishes and the controller
 * may start the first attack.
 */
#include "game/bosses/wizard/WizardDisciplePresentation.h"

#include "game/bosses/wizard/WizardDiscipleController.h"

namespace game {

void WizardDisciplePresentation::OnShownUp(EnemyGameObject& enemy) {
    WizardDiscipleController* wizard = Wizard(&enemy);
    if (!wizard) return;
    if (WizardCloudController* cloud = wizard->GetWizardCloudController()) cloud->FinishPresentation();
    wizard->StateFinishedSuccessfully();
}

}  // namespace game
