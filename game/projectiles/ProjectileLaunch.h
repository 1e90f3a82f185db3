#pragma once
// The one way anything throws or shoots: the power-ups, the spell launchers, the weapons.
#include "engine/content/Assets.h"
#include "engine/core/Math.h"

namespace game {

class PorjectileGameObject;

// Makes the projectile template at the point, turned by `eulers`, and launches it with the
// impulse (ApplyForce: pushed, and turned to its flight). Null when the template is empty or
// cannot be made; a template that is no projectile is an error naming it, and is taken away.
PorjectileGameObject* LaunchProjectile(const engine::TemplateRef& projectile, engine::Vector3 at, engine::Vector2 impulse,
                                       engine::Vector3 eulers = {});

}  // namespace game
