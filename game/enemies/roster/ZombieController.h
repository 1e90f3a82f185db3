#pragma once
// A zombie that climbs out of the ground, then shambles along its platform; hurts by touch.
#include "game/enemies/behaviours/SpawnEnemyState.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class ZombieController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(ZombieState, int, Inactive = 0, WalkOnGroundState = 1, SpawnEnemyState = 2)
    static void Describe(engine::ClassBuilder<ZombieController>& b);

    ZombieState zombieState = ZombieState::Inactive;
    WalkOnGroundStateData walkOnGroundStateData;
    SpawnEnemyStateData spawnEnemyStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
};

}  // namespace game
