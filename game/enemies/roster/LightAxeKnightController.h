#pragma once
// A knight in white and gold with an axe: the dark axe knight's cycle of way points, rests and standing or crouching blows, each casting.
#include "game/enemies/behaviours/CrouchAttackEnemyState.h"
#include "game/enemies/behaviours/CrouchEnemyState.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/FollowWayPointsState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class LightAxeKnightController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(LightAxeKnightState, int, Inactive = 0, EnemyAttackState = 1, FollowWayPointsState = 2,
                           IdleEnemyState = 3, CrouchEnemyState = 4, CrouchAttackEnemyState = 5)
    static void Describe(engine::ClassBuilder<LightAxeKnightController>& b);

    LightAxeKnightState lightAxeKnightState = LightAxeKnightState::Inactive;
    EnemyAttackStateData enemyAttackStateData;
    FollowWayPointsStateData followWayPointsData;
    IdleEnemyStateData idleEnemyStateData;
    CrouchEnemyStateData crouchEnemyStateData;
    CrouchAttackEnemyStateData crouchAttackEnemyData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
    void OnAnimationAttack() override;
};

}  // namespace game
