/*
 * Plays the sound and flash of a hit on a weak spot, then hands the damage to the registered owner
 * and keeps none itself.
 */
#include "game/combat/WeakPointController.h"

#include "game/audio/AudioManager.h"

namespace game {

void WeakPointController::Describe(engine::ClassBuilder<WeakPointController>& b) {
    b.Field("damageFeedback", &WeakPointController::damageFeedback).Field("damageSfx", &WeakPointController::damageSfx);
}

// The cast goes from the interface to the component behind it, and gives null while no owner is
// set.
engine::Component* WeakPointController::DamageBearer() { return dynamic_cast<engine::Component*>(weakPoint.Get()); }

void WeakPointController::TakeDamage(float damagePoints) {
    if (!damageSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(damageSfx);
    }
    if (DamageFeedbackEffect* effect = damageFeedback.Get()) effect->PlayDamageEffect();
    if (IWeakPoint* owner = weakPoint.Get()) owner->WeakPointTakeDamage(damagePoints);
}

}  // namespace game
