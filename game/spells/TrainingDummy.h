#pragma once
// Something to aim at on the testing grounds: takes every hit, flashes and shakes, never breaks,
// and keeps count.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/combat/ICombatTarget.h"
#include "game/effects/DamageFeedbackEffect.h"

namespace game {

class TrainingDummy : public engine::Component, public ICombatTarget {
public:
    static void Describe(engine::ClassBuilder<TrainingDummy>& b);

    engine::Ref<DamageFeedbackEffect> damageFeedbackEffect;  // found below it when not set
    float shakeDuration = 0.2f;
    int hitsTaken = 0;
    float damageTaken = 0;

    void Awake() override;
    void TakeDamage(float damagePoints) override;
    bool DamageWasTaken() override { return true; }
};

}  // namespace game
