#include "game/bosses/wizard/WizardDiscipleAttackState.h"

#include "game/enemies/EnemyGameObject.h"

namespace game {

void WizardDiscipleAttackState::OnStateStart() { wizardDiscipleAttackStateData = DataAs<WizardDiscipleAttackStateData>(); }

// A report for an attack the boss has already moved on from changes nothing.
void WizardDiscipleAttackState::AttackWasFinished() {
    EnemyGameObject* enemy = Enemy();
    if (enemy && enemy->currentEnemyState.get() == this) enemy->StateFinishedSuccessfully();
}

}  // namespace game
