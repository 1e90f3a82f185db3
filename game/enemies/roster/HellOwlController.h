#pragma once
// An owl of fire that sways in the air, swoops once at the hero, casts at it and flies off
// high out of the way for good.
#include "game/enemies/activation/EnemyWaveStaticMovement.h"
#include "game/enemies/behaviours/ChasePlayerState.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/MoveToPositionState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class HellOwlController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(HellOwlState, int, Inactive = 0, IdleEnemyState = 1, ChasePlayerState = 2,
                           EnemyAttackState = 3, MoveToPositionState = 4)
    static void Describe(engine::ClassBuilder<HellOwlController>& b);

    static constexpr float FlyAwayHeight = 20;

    HellOwlState hellOwlState = HellOwlState::Inactive;
    IdleEnemyStateData idleEnemyStateData;
    ChasePlayerStateData chasePlayerStateData;
    EnemyAttackStateData enemyAttackStateData;
    MoveToPositionStateData moveToPositionStateData;
    engine::Ref<EnemyWaveStaticMovement> enemyWaveStaticMovement;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
    void OnAnimationAttack() override;

private:
    void Sway(bool on);
};

}  // namespace game
