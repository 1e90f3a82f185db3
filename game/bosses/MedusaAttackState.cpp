/*
 * Runs one cast: the start raises the warning, slows the animator and starts the timer that
 * reports the state finished. EndWindUp gives the speed back, called by the controller at the cast
 * or at her death, and by OnStateExit for an attack that ends sooner.
 */
#include "game/bosses/MedusaAttackState.h"

#include "game/bosses/AttackWarning.h"
#include "game/enemies/EnemyGameObject.h"

namespace game {

void MedusaAttackState::OnStateStart() {
    // A null record counts as an exitTime of 0: Warn then ignores the call and Exit adds no wait
    // of its own.
    medusaAttackStateData = DataAs<MedusaAttackStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy) return;
    enemy->LookAtPlayer();
    // Her wind-up shows until the spell leaves (the animation's event ends it).
    if (AttackWarning* warning = enemy->GetComponent<AttackWarning>())
        warning->Warn(medusaAttackStateData ? medusaAttackStateData->exitTime : 0);
    // An animator standing at speed 0 is left stopped.
    if (AnimatorController* animator = enemy->gameCharacterAnimator.Get())
        if (engine::Animator* a = animator->animator.Get(); a && a->speed > 0) a->speed = WindUpAnimationSpeed;
    enemy->StartRoutine(Exit());
}

void MedusaAttackState::OnStateExit() {
    if (EnemyGameObject* enemy = Enemy()) EndWindUp(*enemy);
}

void MedusaAttackState::EndWindUp(EnemyGameObject& enemy) {
    // Only the wind-up's own speed is reset, so a second call changes nothing.
    if (AnimatorController* animator = enemy.gameCharacterAnimator.Get())
        if (engine::Animator* a = animator->animator.Get(); a && a->speed == WindUpAnimationSpeed) a->speed = 1;
}

engine::Routine MedusaAttackState::Exit() {
    co_await engine::WaitForSeconds(medusaAttackStateData ? medusaAttackStateData->exitTime : 0);
    if (EnemyGameObject* enemy = Enemy()) enemy->StateFinishedSuccessfully();
}

}  // namespace game
