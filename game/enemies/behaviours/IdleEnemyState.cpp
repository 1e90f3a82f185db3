/*
 * Fetches its record and writes a trace line on start; it gives the agent no orders.
 */
#include "game/enemies/behaviours/IdleEnemyState.h"

#include "engine/core/Log.h"
#include "game/enemies/EnemyGameObject.h"

namespace game {

void IdleEnemyState::OnStateStart() {
    idleEnemyStateData = DataAs<IdleEnemyStateData>();
    if (EnemyGameObject* enemy = Enemy()) engine::Log::Trace(*enemy, "IdleEnemyState -OnStateStart ");
}

}  // namespace game
