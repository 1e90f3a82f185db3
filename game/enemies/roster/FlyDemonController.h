#pragma once
// A small winged demon that sways in the air, closes in on the hero and then dives at it in
// one swooping lunge.
#include "game/enemies/activation/EnemyWaveStaticMovement.h"
#include "game/enemies/behaviours/ChasePlayerState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/ParabolicLungeFlyState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class FlyDemonController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(FlyDemonState, int, Inactive = 0, IdleEnemyState = 1, ChasePlayerState = 2,
                           ParabolicLungeFlyState = 3)
    static void Describe(engine::ClassBuilder<FlyDemonController>& b);

    FlyDemonState flyDemonState = FlyDemonState::Inactive;
    IdleEnemyStateData idleEnemyStateData;
    ChasePlayerStateData chasePlayerStateData;
    ParabolicLungeFlyStateData parabolicLungeFlyStateData;
    engine::Ref<EnemyWaveStaticMovement> enemyWaveStaticMovement;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;

private:
    void Sway(bool on);
};

}  // namespace game
