#pragma once
// A horned knight with an axe, in rust-brown steel: walks its way points and, between rests, hews standing or low from a crouch, casting with each blow.
#include "game/enemies/behaviours/CrouchAttackEnemyState.h"
#include "game/enemies/behaviours/CrouchEnemyState.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/FollowWayPointsState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class DarkAxeKnightController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(DarkAxeKnightState, int, Inactive = 0, EnemyAttackState = 1, FollowWayPointsState = 2,
                           IdleEnemyState = 3, CrouchEnemyState = 4, CrouchAttackEnemyState = 5)
    static void Describe(engine::ClassBuilder<DarkAxeKnightController>& b);

    DarkAxeKnightState darkAxeKnightState = DarkAxeKnightState::Inactive;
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
