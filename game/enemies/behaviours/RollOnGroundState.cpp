/*
 * Drives an enemy along the ground and spins its sprite as it goes. Start sets the agent's speed
 * and gives no direction; the first update that finds the enemy on the ground does that and raises
 * rolling. The flag drops when the ground is lost, so the next landing reads the facing afresh.
 */
#include "game/enemies/behaviours/RollOnGroundState.h"

#include "engine/core/Time.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void RollOnGroundState::OnStateStart() {
    rollOnGroundStateData = DataAs<RollOnGroundStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy || !rollOnGroundStateData) return;
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->agentSpeed = rollOnGroundStateData->speed;
}

void RollOnGroundState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    if (!enemy || !rollOnGroundStateData) return;
    if (enemy->enemyIsOnGround || rolling) {
        if (!rolling) {
            if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->MoveInDirection(behaviour::RightOf(*enemy));
            rolling = true;
        }
        // Scaled by frame time: at 3 degrees per second, a frame of 0.02 s turns the sprite 0.06
        // degrees.
        if (engine::SpriteRenderer* sprite = enemy->GetSpriteRenderer())
            sprite->transform()->Rotate({0, 0, rollOnGroundStateData->rollingSpeed * engine::Time::deltaTime()});
    }
    // Comes after the spin, so the frame that loses the ground still turns the sprite once.
    if (!enemy->enemyIsOnGround && rolling) rolling = false;
}

}  // namespace game
