/*
 * Hands the pursuit to the agent once, at the start, with its speed, offset and frozen axes.
 */
#include "game/enemies/behaviours/FlyToPlayerState.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void FlyToPlayerState::OnStateStart() {
    flyToPlayerStateData = DataAs<FlyToPlayerStateData>();
    EnemyGameObject* enemy = Enemy();
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !flyToPlayerStateData) return;
    agent->agentSpeed = flyToPlayerStateData->speed;
    MovementConfigurationData configuration{flyToPlayerStateData->freezeX, flyToPlayerStateData->freezeY};
    agent->SetTargetOffset(flyToPlayerStateData->targetOffset);
    engine::Transform* hero = behaviour::HeroTransform(*enemy);
    // Takes the hero's transform and not a point, so the target can move. Without a hero no travel
    // is started and the look target becomes null.
    if (hero) agent->MoveInDirection(hero, configuration);
    enemy->targetLookAt = hero;
}

}  // namespace game
