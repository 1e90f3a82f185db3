#pragma once
// A throw at a fixed angle above the facing side: an arc.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/SpellCasterGameObject.h"

namespace game {

class ParabolicSpellLauncher : public SpellCasterGameObject {
public:
    static void Describe(engine::ClassBuilder<ParabolicSpellLauncher>& b);

    engine::TemplateRef potionProjectile;
    float force = 12;
    float angle = 0;  // degrees above the facing side

    void Attack(engine::Vector3 postion, bool isLookingRight) override;
    void Attack(engine::Vector3 postion, engine::Vector3 direction, bool isLookingRight) override;

private:
    static constexpr float DegreesToRadians = 0.017453292f;
};

}  // namespace game
