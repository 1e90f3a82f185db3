#pragma once
// A launcher: what sits beside an enemy's spell holder and makes the projectile, one kind of
// trajectory each. The holder says where and which way; the launcher says how.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class SpellCasterGameObject : public engine::Component {
public:
    // The plain cast, from the launch point, to the side the caster faces.
    virtual void Attack(engine::Vector3 postion, bool isLookingRight) = 0;
    // The aimed cast; most launchers ignore it.
    virtual void Attack(engine::Vector3 postion, engine::Vector3 direction, bool isLookingRight) = 0;
    virtual bool CanAttack() { return true; }
};

}  // namespace game
