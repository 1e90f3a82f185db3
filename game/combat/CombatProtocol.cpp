/*
 * Turns a touch into damage: finds the target component on the touched object, hurts it, then
 * sounds the hit.
 */
#include "game/combat/CombatProtocol.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/combat/ICombatTarget.h"

namespace game {

bool DealDamage(engine::GameObject* target, float damagePoints, const engine::AudioClipRef& hitSfx) {
    if (!target) return false;
    ICombatTarget* combatTarget = target->GetComponent<ICombatTarget>();
    if (!combatTarget) return false;
    combatTarget->TakeDamage(damagePoints);
    // Asked only after TakeDamage, because the answer describes the last hit.
    if (combatTarget->DamageWasTaken() && !hitSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(hitSfx);
    }
    return true;
}

}  // namespace game
