/*
 * Declares the shield skeleton's states, their data and the three hooks through which it is
 * driven.
 */
#pragma once
// A skeleton behind a shield: walks, chases the hero it sees and casts at it in reach.
#include "game/enemies/behaviours/ChasePlayerState.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class SkeletonSoldierShieldController : public RosterEnemy {
public:
    // The shared rules reach states by name, so the numbers may differ between enemies:
    // IdleEnemyState is 2 here and 1 for the parasite zombie.
    NIGHTSPIRE_NESTED_ENUM(SkeletonSoldierShieldState, int, Inactive = 0, WalkOnGroundState = 1, IdleEnemyState = 2,
                           ChasePlayerState = 3, EnemyAttackState = 4)
    static void Describe(engine::ClassBuilder<SkeletonSoldierShieldController>& b);

    SkeletonSoldierShieldState skeletonSoldierShieldState = SkeletonSoldierShieldState::Inactive;
    // OnEnemyAwake registers these four blocks by address, so they are members and not locals.
    WalkOnGroundStateData walkOnGroundStateData;
    IdleEnemyStateData idleEnemyStateData;
    ChasePlayerStateData chasePlayerStateData;
    EnemyAttackStateData enemyAttackStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
    void OnAnimationAttack() override;
};

}  // namespace game
