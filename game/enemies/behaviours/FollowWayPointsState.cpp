/*
 * Leads the enemy along its route by feeding the agent one point at a time. The start rewinds the
 * route and sends the agent to the first point it returns; each update waits for arrival, then
 * finishes or asks for the next point.
 */
#include "game/enemies/behaviours/FollowWayPointsState.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void FollowWayPointsState::OnStateStart() {
    followWayPointsStateData = DataAs<FollowWayPointsStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy || !followWayPointsStateData) return;
    enemyAgent = enemy->GetEnemyAgent();
    EnemyAgentPlatformer2D* agent = enemyAgent.Get();
    WayPointManager* route = enemy->GetWayPointManager();
    if (!agent || !route) return;
    agent->agentSpeed = followWayPointsStateData->movementSpeed;
    // Rewinding comes before GetNextPoint, so a state entered again does not resume midway along
    // the route.
    route->RestartWayPoints();
    targetPosition = route->GetNextPoint();
    agent->MoveToPosition(targetPosition);
    if (followWayPointsStateData->canLookAtPlayer)
        enemy->targetLookAt = behaviour::HeroTransform(*enemy);
    else
        enemy->SetLookAtPosition(targetPosition);
}

void FollowWayPointsState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    EnemyAgentPlatformer2D* agent = enemyAgent.Get();
    WayPointManager* route = enemy ? enemy->GetWayPointManager() : nullptr;
    if (!agent || !route || !followWayPointsStateData) return;
    if (agent->GetDistanceToTargetPosition() >= ArrivedDistance) return;
    // Asked before GetNextPoint, which would move the route on. With checkIfIsLastPoint off, the
    // state keeps requesting points and never finishes here.
    if (followWayPointsStateData->checkIfIsLastPoint && route->IsLastPoint()) {
        enemy->stateFinished = true;
        return;
    }
    targetPosition = route->GetNextPoint();
    agent->MoveToPosition(targetPosition);
    // Each new point may lie on the other side, so the facing is renewed unless the hero is the
    // look target.
    if (!followWayPointsStateData->canLookAtPlayer) enemy->SetLookAtPosition(targetPosition);
}

void FollowWayPointsState::OnStateExit() {
    if (EnemyAgentPlatformer2D* agent = enemyAgent.Get()) agent->StopAgent();
}

}  // namespace game
