#pragma once
// The base of the hero's sub-weapons: held in the hand, used once per use of the button.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class PowerUpGameObject : public engine::Component {
public:
    template <typename T>
    static void DescribeBase(engine::ClassBuilder<T>& b) {
        b.Field("attackSfx", &PowerUpGameObject::attackSfx).Field("reloadSfx", &PowerUpGameObject::reloadSfx);
    }

    engine::AudioClipRef attackSfx, reloadSfx;

    // Uses the power-up once along `direction` (the way the hero faces).
    virtual void Attack(engine::Vector2 direction) = 0;
    // False while a use cannot happen (nothing is counted then).
    virtual bool CanAttack() = 0;
};

}  // namespace game
