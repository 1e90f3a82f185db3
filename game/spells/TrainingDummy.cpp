/*
 * Counts the hits, adds up their damage, logs each one and plays the feedback effect when there is
 * one.
 */
#include "game/spells/TrainingDummy.h"

#include "engine/core/Log.h"

namespace game {

void TrainingDummy::Describe(engine::ClassBuilder<TrainingDummy>& b) {
    b.Field("damageFeedbackEffect", &TrainingDummy::damageFeedbackEffect)
        .Field("shakeDuration", &TrainingDummy::shakeDuration);
}

void TrainingDummy::Awake() {
    // A reference that is already set is kept. If the search finds nothing either, hits are still
    // counted and logged, just not shown.
    if (!damageFeedbackEffect) damageFeedbackEffect = GetComponentInChildren<DamageFeedbackEffect>(true);
}

void TrainingDummy::TakeDamage(float damagePoints) {
    ++hitsTaken;
    damageTaken += damagePoints;
    engine::Log::Info("Dummy ", name(), " hit: ", damagePoints);
    if (DamageFeedbackEffect* effect = damageFeedbackEffect.Get()) {
        effect->PlayDamageEffect();
        effect->ShakeSprite(shakeDuration);
    }
}

}  // namespace game
