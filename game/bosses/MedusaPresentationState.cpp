/*
 * Plays the entrance in two timed parts, a fade-in and then a blink, and reports the state
 * finished after 2 + 3 = 5 seconds. The start shows the sprite, and a routine on the enemy's
 * object does the timing.
 */
#include "game/bosses/MedusaPresentationState.h"

#include "game/effects/DamageFeedbackEffect.h"
#include "game/enemies/EnemyGameObject.h"

namespace game {

void MedusaPresentationState::OnStateStart() {
    medusaPresentationStateData = DataAs<MedusaPresentationStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy) return;
    spriteRenderer = enemy->GetSpriteRenderer();
    blinkEffect = enemy->GetBlinkEffect();
    // A disabled renderer draws nothing, so it is switched on before the fade begins.
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(true);
    if (BlinkEffect* blink = blinkEffect.Get()) blink->FadeInEffect();
    enemy->StartRoutine(FinishState());
}

// Runs on the boss's object: putting her to sleep or killing her ends it.
engine::Routine MedusaPresentationState::FinishState() {
    co_await engine::WaitForSeconds(FadeInSeconds);
    EnemyGameObject* enemy = Enemy();
    if (!enemy) co_return;
    if (DamageFeedbackEffect* feedback = enemy->GetDamageFeedbackEffect()) feedback->PlayBlinkDamageEffect();
    co_await engine::WaitForSeconds(BlinkSeconds);
    // The enemy is looked up again after each wait, since it may be gone by then.
    enemy = Enemy();
    if (!enemy) co_return;
    if (DamageFeedbackEffect* feedback = enemy->GetDamageFeedbackEffect()) feedback->StopBlinkDamageEffect();
    enemy->StateFinishedSuccessfully();
}

}  // namespace game
