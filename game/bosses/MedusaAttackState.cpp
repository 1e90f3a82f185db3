/*
 * Makes the enemy face the hero, then waits in a routine on the enemy's object and reports the
 * state finished. Without a record the wait is 0 seconds.
 */
#include "game/bosses/MedusaAttackState.h"

#include "game/enemies/EnemyGameObject.h"

namespace game {

void MedusaAttackState::OnStateStart() {
    medusaAttackStateData = DataAs<MedusaAttackStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy) return;
    enemy->LookAtPlayer();
    enemy->StartRoutine(Exit());
}

engine::Routine MedusaAttackState::Exit() {
    co_await engine::WaitForSeconds(medusaAttackStateData ? medusaAttackStateData->exitTime : 0);
    if (EnemyGameObject* enemy = Enemy()) enemy->StateFinishedSuccessfully();
}

}  // namespace game
