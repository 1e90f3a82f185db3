#pragma once
// A body part that flashes when hit and passes the damage on to its owner.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/ICombatTarget.h"
#include "game/effects/DamageFeedbackEffect.h"

namespace game {

class DamageDelegator : public engine::Component, public ICombatTarget {
public:
    static void Describe(engine::ClassBuilder<DamageDelegator>& b);

    static constexpr float DieEffectHeight = 0.4f;  // above the part, world up

    bool canBeDestroy = false;
    float health = 1;
    engine::Ref<DamageFeedbackEffect> damageFeedbackEffect;
    engine::TemplateRef dieEffect;
    engine::Ref<engine::GameObject> parentDamageTarget;  // carries the owner's IDamageDelegator

    void Awake() override;
    void TakeDamage(float damagePoints) override;
    bool DamageWasTaken() override { return true; }
    engine::Component* DamageBearer() override;
};

}  // namespace game
