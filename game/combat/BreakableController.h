#pragma once
// A breakable target (a crate, an urn): flashes and shakes on every hit, and when its health
// is spent shakes a last time and is removed.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/combat/ICombatTarget.h"
#include "game/effects/DamageFeedbackEffect.h"

namespace game {

class BreakableController : public engine::Component, public ICombatTarget {
public:
    static void Describe(engine::ClassBuilder<BreakableController>& b);

    float health = 2;
    float shakeDuration = 0.25f;
    engine::Ref<DamageFeedbackEffect> damageFeedbackEffect;  // found below it when not set
    engine::TemplateRef breakEffect;
    engine::AudioClipRef breakSfx;

    bool broken = false;

    void Awake() override;
    void TakeDamage(float damagePoints) override;
    // A hit on a target that has already broken does not count.
    bool DamageWasTaken() override;

private:
    engine::Routine _Break();
    bool lastHitCounted_ = false;
};

}  // namespace game
