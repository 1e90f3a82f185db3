#pragma once
// A stand-in walker that shows the enemy base at work on a floor: it walks its platform,
// turning at edges and walls, and rests between walks. The real roster takes its place.
#include "game/enemies/EnemyGameObject.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"

namespace game {

class TestWalkerController : public EnemyGameObject {
public:
    NIGHTSPIRE_NESTED_ENUM(TestWalkerState, int, Inactive = 0, WalkOnGroundState = 1, IdleEnemyState = 2)
    static void Describe(engine::ClassBuilder<TestWalkerController>& b);

    TestWalkerState testWalkerState = TestWalkerState::Inactive;
    WalkOnGroundStateData walkOnGroundStateData;
    IdleEnemyStateData idleEnemyStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
    void OnDie() override;
    void OnEnemySleep() override {}
};

}  // namespace game
