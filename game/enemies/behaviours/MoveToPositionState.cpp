/*
 * Picks one goal at the start, sends the agent there and checks the remaining distance on each
 * update.
 */
#include "game/enemies/behaviours/MoveToPositionState.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void MoveToPositionState::OnStateStart() {
    moveToPositionStateData = DataAs<MoveToPositionStateData>();
    EnemyGameObject* enemy = Enemy();
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    MoveToPositionStateData* data = moveToPositionStateData;
    if (!agent || !data) return;
    agent->agentSpeed = data->speed;
    MovementConfigurationData configuration{data->freezeX, data->freezeY};
    // The fallback when there is neither a recorded point nor a hero: the goal is the enemy's own
    // position, so arrival follows at once.
    engine::Vector2 goal = behaviour::PositionOf(*enemy);
    if (data->targetPosition) {
        goal = *data->targetPosition;
    } else if (engine::Transform* hero = behaviour::HeroTransform(*enemy)) {
        // Takes the position as it is now, so the goal stays put when the hero walks on.
        goal = engine::Vector2(hero->position());
    }
    agent->MoveToPosition(goal, configuration);
}

void MoveToPositionState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    // Once the state is marked finished, arrival is not reported again.
    if (!agent || enemy->stateFinished) return;
    if (agent->GetDistanceToTargetPosition() <= ArrivedDistance) {
        enemy->StateFinishedSuccessfully();
        agent->StopAgent();
    }
}

}  // namespace game
