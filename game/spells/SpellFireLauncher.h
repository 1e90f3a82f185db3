#pragma once
// A flat throw to the facing side with a little lift that does not grow with the force.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/SpellCasterGameObject.h"

namespace game {

class SpellFireLauncher : public SpellCasterGameObject {
public:
    static void Describe(engine::ClassBuilder<SpellFireLauncher>& b);

    engine::TemplateRef potionProjectile;
    float force = 0;
    float upForce = 0.2f;

    void Attack(engine::Vector3 postion, bool isLookingRight) override;
    void Attack(engine::Vector3 postion, engine::Vector3 direction, bool isLookingRight) override;
};

}  // namespace game
