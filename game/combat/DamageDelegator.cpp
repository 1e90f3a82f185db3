/*
 * Lets a body part take hits on behalf of an owner: each hit plays the part's own feedback, goes
 * on in full to the owner, and then wears down the part's separate health.
 */
#include "game/combat/DamageDelegator.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/combat/IDamageDelegator.h"

namespace game {

void DamageDelegator::Describe(engine::ClassBuilder<DamageDelegator>& b) {
    b.Field("canBeDestroy", &DamageDelegator::canBeDestroy)
        .Field("health", &DamageDelegator::health)
        .Field("damageFeedbackEffect", &DamageDelegator::damageFeedbackEffect)
        .Field("dieEffect", &DamageDelegator::dieEffect)
        .Field("parentDamageTarget", &DamageDelegator::parentDamageTarget);
}

void DamageDelegator::Awake() {
    if (!damageFeedbackEffect) damageFeedbackEffect = GetComponent<DamageFeedbackEffect>();
}

// Null without a parent or a delegator on it; the part then counts as its own bearer.
engine::Component* DamageDelegator::DamageBearer() {
    engine::GameObject* parent = parentDamageTarget.Get();
    return parent ? dynamic_cast<engine::Component*>(parent->GetComponent<IDamageDelegator>()) : nullptr;
}

void DamageDelegator::TakeDamage(float damagePoints) {
    if (DamageFeedbackEffect* effect = damageFeedbackEffect.Get()) effect->PlayDamageEffect();
    // Passed on before the part's health is looked at, so a spent part still relays hits. With
    // health 5, a hit of 10 gives the owner 10 and leaves the part at 0 if it can be destroyed, at
    // -5 if not.
    if (engine::GameObject* parent = parentDamageTarget.Get()) {
        if (IDamageDelegator* owner = parent->GetComponent<IDamageDelegator>()) {
            engine::Log::Info("TakeDamageDelegated not null");
            owner->TakeDamageDelegated(damagePoints);
        }
    }
    health -= damagePoints;
    if (!canBeDestroy || health > 0) return;
    // The part stays: every further hit at 0 spawns the effect again.
    health = 0;
    if (!dieEffect.empty())
        engine::Resources::Instantiate(dieEffect.path, transform()->position() + engine::Vector3{0, DieEffectHeight, 0});
}

}  // namespace game
