/*
 * Launches the enemy with a single jump, then watches its vertical speed to tell when the leap is
 * over.
 */
#include "game/enemies/behaviours/FishJumpState.h"

#include "game/audio/AudioManager.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void FishJumpState::OnStateStart() {
    fishJumpStateData = DataAs<FishJumpStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy || !fishJumpStateData) return;
    if (!fishJumpStateData->jumpSfx.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(fishJumpStateData->jumpSfx);
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) {
        // Gravity has to act on the body, since the update waits for a fall before it enables
        // collision.
        agent->RestoreGravity();
        agent->Jump(fishJumpStateData->jumpForce);
    }
}

void FishJumpState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !fishJumpStateData) return;
    const float vy = agent->GetVelocity().y;
    if (vy < 0) enemy->EnableCollision();
    // The speed test keeps ground contact at take-off from ending the leap while the body is still
    // rising.
    if (vy <= 0 && enemy->enemyIsOnGround) {
        engine::Log::Trace(*enemy, "FINISH STATE-FishJumpState");
        enemy->stateFinished = true;
    }
}

}  // namespace game
