/*
 * Gives the agent its speed, direction and sine effect once at the start; the agent then carries
 * the flight without any work per frame.
 */
#include "game/enemies/behaviours/FlySinState.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void FlySinState::OnStateStart() {
    flySinStateData = DataAs<FlySinStateData>();
    EnemyGameObject* enemy = Enemy();
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !flySinStateData) return;
    agent->agentSpeed = flySinStateData->speed;
    MovementEffectData bob;
    bob.period = flySinStateData->period;
    bob.amplitude = flySinStateData->amplitude;
    const engine::Vector2 right = behaviour::RightOf(*enemy);
    agent->MoveInDirection(right, MovementEffect::Sin, bob);
    enemy->SetLookAt(right);
}

void FlySinState::OnStateExit() {
    // The flight has no end of its own, so without this stop it could run on into the next state.
    if (EnemyGameObject* enemy = Enemy())
        if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->StopAgent();
}

}  // namespace game
