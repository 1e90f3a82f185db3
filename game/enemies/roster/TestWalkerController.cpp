/*
 * Alternates between walking and resting on the enemy base, starting with a walk. Both states hand
 * over on the same signal, stateFinished, so the update does nothing until the running behaviour
 * reports its end.
 */
#include "game/enemies/roster/TestWalkerController.h"

#include "engine/core/World.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"

namespace game {

void TestWalkerController::Describe(engine::ClassBuilder<TestWalkerController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("testWalkerState", &TestWalkerController::testWalkerState)
        .Field("walkOnGroundStateData", &TestWalkerController::walkOnGroundStateData)
        .Field("idleEnemyStateData", &TestWalkerController::idleEnemyStateData);
}

void TestWalkerController::OnEnemyAwake() {
    AddStateData(TestWalkerState::WalkOnGroundState, &walkOnGroundStateData);
    AddStateData(TestWalkerState::IdleEnemyState, &idleEnemyStateData);
    testWalkerState = ExecuteState(TestWalkerState::WalkOnGroundState);
}

void TestWalkerController::OnEnemyUpdate() {
    if (!stateFinished) return;
    // Asks the base which behaviour is running instead of reading testWalkerState; whatever is not
    // a walk, when finished, leads back to one.
    if (CurrentStateIs<WalkOnGroundState>()) {
        // Idle keeps the agent's travel: stop it, or the rest is a walk.
        if (EnemyAgentPlatformer2D* agent = GetEnemyAgent()) agent->StopAgent();
        testWalkerState = ExecuteState(TestWalkerState::IdleEnemyState);
    } else {
        testWalkerState = ExecuteState(TestWalkerState::WalkOnGroundState);
    }
}

// Death removes the whole game object, not just this component.
void TestWalkerController::OnDie() { engine::Destroy(gameObject()); }

}  // namespace game
