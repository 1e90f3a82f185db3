#pragma once
// The one way every dealer hurts what it touches.
#include "engine/content/Assets.h"

namespace engine {
class GameObject;
}

namespace game {

// Looks for an ICombatTarget on the touched object itself (not its parents or children),
// hands it the damage, and plays the hit sound only if the target says the hit counted.
// False when the object is gone or carries no target.
bool DealDamage(engine::GameObject* target, float damagePoints, const engine::AudioClipRef& hitSfx);

}  // namespace game
