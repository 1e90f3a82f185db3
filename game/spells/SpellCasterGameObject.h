#pragma once
// A launcher: what sits beside an enemy's spell holder and makes the projectile, one kind of
// trajectory each. The holder says where and which way; the launcher says how.
#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class PorjectileGameObject;

class SpellCasterGameObject : public engine::Component {
public:
    // The plain cast, from the launch point, to the side the caster faces.
    virtual void Attack(engine::Vector3 postion, bool isLookingRight) = 0;
    // The aimed cast; most launchers ignore it.
    virtual void Attack(engine::Vector3 postion, engine::Vector3 direction, bool isLookingRight) = 0;
    virtual bool CanAttack() { return true; }

protected:
    // Makes the projectile at the point (turned by `eulers`) and pushes it by the impulse.
    // Null when there is no template, or it is not a projectile (logged, and nothing is left).
    PorjectileGameObject* Launch(const engine::TemplateRef& projectile, engine::Vector3 at, engine::Vector2 impulse,
                                 engine::Vector3 eulers = {});
};

}  // namespace game
