#pragma once
// Small reads every behaviour makes of its enemy and the hero.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/player/PlayerController.h"

namespace game::behaviour {

// The x and y of the enemy's right axis: (1, 0) facing right, (-1, 0) facing left.
inline engine::Vector2 RightOf(const EnemyGameObject& enemy) {
    engine::Vector3 r = enemy.transform()->right();
    return {r.x, r.y};
}

inline engine::Vector2 PositionOf(const EnemyGameObject& enemy) { return engine::Vector2(enemy.transform()->position()); }

// The hero's transform, or null when there is no hero.
inline engine::Transform* HeroTransform(const EnemyGameObject& enemy) {
    PlayerController* hero = enemy.Player();
    return hero ? hero->transform() : nullptr;
}

// Turn around: face left when looking right, else right.
inline void TurnAround(EnemyGameObject& enemy) {
    enemy.SetLookAt(enemy.GetIsLookingRight() ? engine::Vector2::left() : engine::Vector2::right());
}

}  // namespace game::behaviour
