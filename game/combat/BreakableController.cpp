/*
 * Counts down an object's health and breaks it. Each hit that counts plays the feedback; the one
 * that empties the health also switches off the colliders and starts _Break, which waits out the
 * shake, plays sound and effect, and destroys the object.
 */
#include "game/combat/BreakableController.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"

namespace game {

void BreakableController::Describe(engine::ClassBuilder<BreakableController>& b) {
    b.Field("health", &BreakableController::health)
        .Field("shakeDuration", &BreakableController::shakeDuration)
        .Field("damageFeedbackEffect", &BreakableController::damageFeedbackEffect)
        .Field("breakEffect", &BreakableController::breakEffect)
        .Field("breakSfx", &BreakableController::breakSfx);
}

void BreakableController::Awake() {
    // A reference already set is kept; otherwise the children are searched.
    if (!damageFeedbackEffect) damageFeedbackEffect = GetComponentInChildren<DamageFeedbackEffect>(true);
}

void BreakableController::TakeDamage(float damagePoints) {
    // Noted before the early return, so DamageWasTaken is true for the breaking hit and false for
    // later ones.
    lastHitCounted_ = !broken;
    if (broken) return;
    health -= damagePoints;
    if (DamageFeedbackEffect* effect = damageFeedbackEffect.Get()) {
        effect->PlayDamageEffect();
        effect->ShakeSprite(shakeDuration);
    }
    // With health 3 and hits of 2, the first leaves 1 and returns; the second gives -1, which is
    // set to 0, and breaks it.
    if (health > 0) return;
    health = 0;
    broken = true;
    // Nothing more touches it while it shakes a last time.
    for (engine::Collider2D* c : gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
    StartRoutine(_Break());
}

bool BreakableController::DamageWasTaken() { return lastHitCounted_; }

engine::Routine BreakableController::_Break() {
    // The same time the sprite was told to shake, so the object goes as the shaking ends.
    co_await engine::WaitForSeconds(shakeDuration);
    if (!breakSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(breakSfx);
    }
    if (!breakEffect.empty()) engine::Resources::Instantiate(breakEffect.path, transform()->position());
    world().Destroy(gameObject());
}

}  // namespace game
