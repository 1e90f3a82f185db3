#include "game/bosses/MedusaMoveState.h"

#include "game/bosses/AttackWarning.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/enemies/WayPointManager.h"

namespace game {

void MedusaMoveState::OnStateStart() {
    medusaMoveStateData = DataAs<MedusaMoveStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy) return;
    WayPointManager* points = enemy->GetWayPointManager();
    EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent();
    engine::Vector2 point;
    // Without points or an agent she never arrives: the move holds until something else ends it.
    if (!points || !agent || !points->GetRandomPoint(point)) return;
    if (medusaMoveStateData) agent->agentSpeed = medusaMoveStateData->moveSpeed;
    agent->MoveToPosition(point);
}

void MedusaMoveState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !agent->positionToMove) return;
    const float left = agent->GetDistanceToTargetPosition();
    // Every move ends in a cast: the wind-up shows while she slows into place.
    if (medusaMoveStateData && left < medusaMoveStateData->moveSpeed * WarningLeadSeconds)
        if (AttackWarning* warning = enemy->GetComponent<AttackWarning>()) warning->Warn(WarningLeadSeconds + MaxWindUpSeconds);
    if (left < ArrivedDistance) {
        agent->StopAgent();
        enemy->StateFinishedSuccessfully();
    }
}

}  // namespace game
