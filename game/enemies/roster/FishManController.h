#pragma once
// A fish man that waits unseen in the water and leaps out when the hero comes near, then
// fights on land like a skeleton soldier, casting at the hero in reach.
#include "game/enemies/behaviours/ChasePlayerState.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/FishJumpState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class FishManController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(FishManState, int, Inactive = 0, WalkOnGroundState = 1, IdleEnemyState = 2,
                           FishJumpState = 3, ChasePlayerState = 4, EnemyAttackState = 5)
    static void Describe(engine::ClassBuilder<FishManController>& b);

    static constexpr float LeapBlinkSeconds = 2;

    engine::Ref<LayerChecker> playerVisionJump;
    FishManState fishManState = FishManState::Inactive;
    WalkOnGroundStateData walkOnGroundStateData;
    IdleEnemyStateData idleEnemyStateData;
    FishJumpStateData fishJumpStateData;
    ChasePlayerStateData chasePlayerStateData;
    EnemyAttackStateData enemyAttackStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
    void OwnProbes(std::vector<engine::Ref<LayerChecker>*>& slots) override { slots.push_back(&playerVisionJump); }
    void OnAnimationAttack() override;
};

}  // namespace game
