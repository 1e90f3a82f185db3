/*
 * Declares a launcher whose plain cast throws downward and which ignores aimed casts.
 */
#pragma once
// Webs: straight down from where the caster hangs.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/SpellCasterGameObject.h"

namespace game {

class SpiderWebLauncher : public SpellCasterGameObject {
public:
    static void Describe(engine::ClassBuilder<SpiderWebLauncher>& b);

    engine::TemplateRef potionProjectile;
    // A magnitude, negated by the cast: the default gives (0, -2), and a negative value would
    // throw upward.
    float force = 2;

    void Attack(engine::Vector3 postion, bool isLookingRight) override;
    void Attack(engine::Vector3 postion, engine::Vector3 direction, bool isLookingRight) override;
};

}  // namespace game
