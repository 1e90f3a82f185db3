#pragma once
// The one way every dealer hurts what it touches.
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Looks for an ICombatTarget on the touched object itself (not its parents or children),
// hands it the damage, and plays the hit sound only if the target says the hit counted.
// False when the object is gone or carries no target.
bool DealDamage(engine::GameObject* target, float damagePoints, const engine::AudioClipRef& hitSfx);

// The object that bears what the touched one takes: a weak point's owner, a body part's owner,
// a child collider's reporter, followed to the end; otherwise the touched object itself.
engine::GameObject* DamageBearerOf(engine::GameObject* touched);

// Whom one blow has hurt: a hit box between its re-arms, a flame of a potion's chain. It hurts
// each bearer once, however many of the bearer's colliders it touches.
class Blow {
public:
    // Deals the damage as DealDamage does, unless this blow has already hurt the touched
    // object's bearer. A touch the target turns away (a guard) does not count as hurting it.
    // True when the hit landed.
    bool Hit(engine::GameObject* touched, float damagePoints, const engine::AudioClipRef& hitSfx);
    // A new blow: every bearer may be hurt again.
    void Clear() { hurt_.clear(); }

private:
    std::vector<engine::Ref<engine::GameObject>> hurt_;
};

}  // namespace game
