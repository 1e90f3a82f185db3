/*
 * Plays the spawning state once and then walks. The update acts only when stateFinished is set
 * while zombieState is still SpawnEnemyState; the change to walking makes that test false, so the
 * zombie does not spawn again.
 */
#include "game/enemies/roster/ZombieController.h"

namespace game {

void ZombieController::Describe(engine::ClassBuilder<ZombieController>& b) {
    using C = ZombieController;
    EnemyGameObject::DescribeBase(b);
    b.Field("zombieState", &C::zombieState)
        .Field("walkOnGroundStateData", &C::walkOnGroundStateData)
        .Field("spawnEnemyStateData", &C::spawnEnemyStateData);
    DescribeSounds(b);
}

void ZombieController::OnEnemyAwake() {
    AddStateData(ZombieState::WalkOnGroundState, &walkOnGroundStateData);
    AddStateData(ZombieState::SpawnEnemyState, &spawnEnemyStateData);
    zombieState = ExecuteState(ZombieState::SpawnEnemyState);
}

void ZombieController::OnEnemyUpdate() {
    if (stateFinished && zombieState == ZombieState::SpawnEnemyState)
        zombieState = ExecuteState(ZombieState::WalkOnGroundState);
}

}  // namespace game
