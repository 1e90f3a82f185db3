#pragma once
// A weak spot of an enemy: sounds and flashes when hit and hands the damage to its owner,
// which registers itself when it initialises.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/combat/ICombatTarget.h"
#include "game/combat/IWeakPoint.h"
#include "game/effects/DamageFeedbackEffect.h"

namespace game {

class WeakPointController : public engine::Component, public ICombatTarget {
public:
    static void Describe(engine::ClassBuilder<WeakPointController>& b);

    engine::Ref<DamageFeedbackEffect> damageFeedback;
    engine::AudioClipRef damageSfx;
    engine::Ref<IWeakPoint> weakPoint;  // set by the owner

    void TakeDamage(float damagePoints) override;
    bool DamageWasTaken() override { return true; }
    engine::Component* DamageBearer() override;
};

}  // namespace game
