#pragma once
// A great horned head hanging in the air: it gathers itself, then spits fire at the hero in reach.
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class DemonHeadController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(DemonHeadState, int, Inactive = 0, IdleEnemyState = 1, EnemyAttackState = 2)
    static void Describe(engine::ClassBuilder<DemonHeadController>& b);

    DemonHeadState demonHeadState = DemonHeadState::Inactive;
    IdleEnemyStateData idleEnemyStateData;
    EnemyAttackStateData enemyAttackStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
    void OnAnimationAttack() override;
};

}  // namespace game
