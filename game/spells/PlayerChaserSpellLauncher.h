#pragma once
// Straight down, or along the direction it is given (a unit vector: force is then the speed given).
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/SpellCasterGameObject.h"

namespace game {

class PlayerChaserSpellLauncher : public SpellCasterGameObject {
public:
    static void Describe(engine::ClassBuilder<PlayerChaserSpellLauncher>& b);

    engine::TemplateRef projectilePrefab;
    float force = 2;

    void Attack(engine::Vector3 postion, bool isLookingRight) override;
    void Attack(engine::Vector3 postion, engine::Vector3 direction, bool isLookingRight) override;
};

}  // namespace game
