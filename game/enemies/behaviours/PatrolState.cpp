/*
 * Sends an enemy along its route one point at a time, with a rest at each. Start aims the agent at
 * the route's current point; from then on each update compares the distance left with
 * ArrivedDistance and, on arrival, starts the _ChangePosition routine. That routine stops the
 * agent, shows the idle clip, waits, and sends it to the next point. The flag wait_ joins the two:
 * it is up while a rest is under way.
 */
#include "game/enemies/behaviours/PatrolState.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/EnemyGameObject.h"

namespace game {

void PatrolState::OnStateStart() {
    patrolStateData = DataAs<PatrolStateData>();
    EnemyGameObject* enemy = Enemy();
    WayPointManager* route = patrolStateData ? patrolStateData->wayPointManager.Get() : nullptr;
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    // Tested before any use below: route comes out null when the record is missing, so past this
    // line patrolStateData is known to be set.
    if (!route || !agent) return;
    currentPoint = engine::Vector3(route->GetCurrentPoint());
    agent->agentSpeed = patrolStateData->moveSpeed;
    agent->MoveToPosition(engine::Vector2(currentPoint));
    enemy->SetLookAtPosition(engine::Vector2(currentPoint));
}

void PatrolState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !patrolStateData || !patrolStateData->wayPointManager.Get()) return;
    // The agent stays within reach while it rests, so the distance test holds on every frame;
    // !wait_ keeps those frames from starting more routines.
    if (agent->GetDistanceToTargetPosition() < ArrivedDistance && !wait_) enemy->StartRoutine(_ChangePosition());
}

void PatrolState::OnStateExit() {
    if (EnemyGameObject* enemy = Enemy())
        if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->StopAgent();
}

engine::Routine PatrolState::_ChangePosition() {
    wait_ = true;
    EnemyGameObject* enemy = Enemy();
    PatrolStateData* data = patrolStateData;
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->StopAgent();
    enemy->PlayEnemyAnimation(data->animationIdle);
    co_await engine::WaitForSeconds(data->changePositionDelay);
    // The routine runs on the enemy's object: it is still there when this resumes.
    enemy = Enemy();
    // Read again after the wait, since the reference may have emptied meanwhile.
    WayPointManager* route = data->wayPointManager.Get();
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (route && agent) {
        // The start took the current point without handing it out: the first hand-out is
        // that same point again, and the patroller would rest at it twice.
        engine::Vector2 next = route->GetNextPoint();
        // With points A and B and A current, the first call gives A again and the second gives B.
        // A one-point route keeps its repeat.
        if (next == engine::Vector2(currentPoint) && route->PointCount() > 1) next = route->GetNextPoint();
        currentPoint = engine::Vector3(next);
        agent->MoveToPosition(engine::Vector2(currentPoint));
        enemy->SetLookAtPosition(engine::Vector2(currentPoint));
        enemy->PlayEnemyAnimation(data->startAnimation);
    }
    // Cleared even when route or agent was gone, or update could not start another rest.
    wait_ = false;
}

}  // namespace game
