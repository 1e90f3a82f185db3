#include "game/bosses/MedusaAttackState.h"

#include "game/bosses/AttackWarning.h"
#include "game/enemies/EnemyGameObject.h"

namespace game {

void MedusaAttackState::OnStateStart() {
    medusaAttackStateData = DataAs<MedusaAttackStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy) return;
    enemy->LookAtPlayer();
    // Her wind-up shows until the spell leaves (the animation's event ends it).
    if (AttackWarning* warning = enemy->GetComponent<AttackWarning>())
        warning->Warn(medusaAttackStateData ? medusaAttackStateData->exitTime : 0);
    enemy->StartRoutine(Exit());
}

engine::Routine MedusaAttackState::Exit() {
    co_await engine::WaitForSeconds(medusaAttackStateData ? medusaAttackStateData->exitTime : 0);
    if (EnemyGameObject* enemy = Enemy()) enemy->StateFinishedSuccessfully();
}

}  // namespace game
