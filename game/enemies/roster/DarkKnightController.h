#pragma once
// A knight in blackened steel: walks its round of way points, runs at the hero it sees, cuts
// when it is in reach, and goes back to its round when it loses the hero or the way.
#include "game/enemies/behaviours/ChasePlayerState.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/FollowWayPointsState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class DarkKnightController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(DarkKnightState, int, Inactive = 0, EnemyAttackState = 1, FollowWayPointsState = 2,
                           IdleEnemyState = 3, ChasePlayerState = 4)
    static void Describe(engine::ClassBuilder<DarkKnightController>& b);

    DarkKnightState darkKnightState = DarkKnightState::Inactive;
    EnemyAttackStateData enemyAttackStateData;
    ChasePlayerStateData chasePlayerStateData;
    FollowWayPointsStateData followWayPointsData;
    IdleEnemyStateData idleEnemyStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
};

}  // namespace game
