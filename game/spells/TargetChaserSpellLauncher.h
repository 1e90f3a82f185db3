#pragma once
// Straight at a chosen target (set through the holder's SetTarget before the first cast).
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/SpellCasterGameObject.h"

namespace game {

class TargetChaserSpellLauncher : public SpellCasterGameObject {
public:
    static void Describe(engine::ClassBuilder<TargetChaserSpellLauncher>& b);

    engine::TemplateRef potionProjectile;
    float force = 12;
    engine::Vector3 pivotPosition{};  // the last launch point
    engine::Ref<engine::Transform> targetTransform;

    void Attack(engine::Vector3 postion, bool isLookingRight) override;
    void Attack(engine::Vector3 postion, engine::Vector3 direction, bool isLookingRight) override;

    void SetTargetTransform(engine::Transform* target) { targetTransform = target; }
};

}  // namespace game
