/*
 * Turns a probe polled each frame into one running spawn routine: Update acts only when the touch
 * changes, and active both remembers the last touch and keeps _Spawn looping.
 */
#include "game/enemies/activation/EnemySpawnerController.h"

#include "engine/content/Resources.h"
#include "engine/core/Transform.h"

namespace game {

void EnemySpawnerController::Describe(engine::ClassBuilder<EnemySpawnerController>& b) {
    b.Field("activatorChecker", &EnemySpawnerController::activatorChecker)
        .Field("enemyToSpawn", &EnemySpawnerController::enemyToSpawn)
        .Field("spawnDelay", &EnemySpawnerController::spawnDelay)
        .Field("lookingRight", &EnemySpawnerController::lookingRight)
        .Field("active", &EnemySpawnerController::active);
}

void EnemySpawnerController::Update() {
    LayerChecker* probe = activatorChecker.Get();
    const bool touching = probe && probe->isTouching();
    if (!touching && active) {
        // Clearing active alone would not end a wait under way: after a quick re-entry the old
        // routine would find active true again and spawn beside the new one.
        StopAllRoutines();
        active = false;
    }
    if (touching && !active) {
        active = true;
        StartRoutine(_Spawn());
    }
}

engine::Routine EnemySpawnerController::_Spawn() {
    while (active) {
        co_await engine::WaitForSeconds(spawnDelay);
        // The wait comes before this test, so an empty template still costs a full spawnDelay per
        // pass.
        if (enemyToSpawn.empty()) continue;
        // Facing left is the yaw turned half round.
        engine::Resources::Instantiate(enemyToSpawn.path, transform()->position(),
                                       lookingRight ? engine::Vector3{} : engine::Vector3{0, 180, 0});
    }
}

}  // namespace game
