#pragma once
// What the two serpent bosses share: taking and building their body, silencing their hit
// boxes as they die, and telling the arena they are gone.
#include "engine/core/Ref.h"
#include "game/bosses/snake/SnakeHeadController.h"
#include "game/enemies/EnemyGameObject.h"

namespace game::snake_boss {

// Takes the head on the boss's own object if none is set, and builds its body once.
void TakeAndBuildBody(EnemyGameObject& boss, engine::Ref<SnakeHeadController>& head);
// Turned to the hero from the start of the fight, not only from its first attack.
void FaceTheHero(EnemyGameObject& boss);
// Every hit box of the boss and of its body, which no longer hangs under the boss.
void SwitchOffHitBoxes(EnemyGameObject& boss, SnakeHeadController* head);
// Where the explosion of a weak point goes; false when the weak point has gone.
bool ExplosionPoint(const engine::Ref<WeakPointController>& weakPoint, engine::Vector3& at);
// The body, the route and then the boss, with the arena told.
void Vanish(EnemyGameObject& boss, SnakeHeadController* head);

}  // namespace game::snake_boss
