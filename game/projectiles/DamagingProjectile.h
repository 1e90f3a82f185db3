#pragma once
// What the hurting kinds share: on a target contact, hurt it and go.
#include "engine/core/GameObject.h"
#include "game/combat/CombatProtocol.h"
#include "game/projectiles/PorjectileGameObject.h"

namespace game {

// Deals `damagePoints` to the touched object's ICombatTarget, with the hit sound only for a hit
// that counted, then destroys the projectile.
void HurtAndEnd(PorjectileGameObject& projectile, engine::GameObject* other, float damagePoints,
                const engine::AudioClipRef& hitSfx);

}  // namespace game
