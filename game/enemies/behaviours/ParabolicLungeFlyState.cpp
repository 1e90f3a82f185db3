/*
 * Swoops by writing the body's velocity on each update, with the agent stopped first so that the
 * two do not compete. goUp selects the vertical direction, and both the update and a delayed
 * routine can set it. The state does not finish by itself.
 */
#include "game/enemies/behaviours/ParabolicLungeFlyState.h"

#include "engine/core/Time.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

void ParabolicLungeFlyState::OnStateStart() {
    parabolicLungeFlyStateData = DataAs<ParabolicLungeFlyStateData>();
    EnemyGameObject* enemy = Enemy();
    if (!enemy || !parabolicLungeFlyStateData) return;
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->StopAgent();
    rigidbody2D = enemy->GetRigidbody2D();
    time_ = 0;
    initialY = behaviour::PositionOf(*enemy).y;
    engine::Transform* hero = behaviour::HeroTransform(*enemy);
    // Sampled once, so the dive's turning height does not follow the hero. Without a hero, the
    // enemy turns as soon as it is below its own start.
    targetY = hero ? hero->position().y : initialY;
    enemy->StartRoutine(_CheckClimb());
}

void ParabolicLungeFlyState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    if (!enemy || !parabolicLungeFlyStateData) return;
    time_ += engine::Time::deltaTime();
    const float s = goUp ? 1.0f : -1.0f;  // the flag as the frame began
    // Takes effect a frame later: with targetY 1 and the enemy at 0.9, this frame still dives and
    // the next one climbs.
    if (targetY > behaviour::PositionOf(*enemy).y && !goUp) goUp = true;
    if (engine::Rigidbody2D* body = rigidbody2D.Get())
        body->SetVelocity({behaviour::RightOf(*enemy).x * parabolicLungeFlyStateData->impulseForceX,
                           s * parabolicLungeFlyStateData->impulseForceY});
}

// For a swoop that cannot get below the hero (a floor in the way): climb after all.
engine::Routine ParabolicLungeFlyState::_CheckClimb() {
    co_await engine::WaitForSeconds(ClimbCheckDelay);
    while (EnemyGameObject* enemy = Enemy()) {
        // With initialY 5, a body at 4.97 after the delay is sent up, while one at 3 is checked
        // again each frame.
        if (behaviour::PositionOf(*enemy).y >= initialY - ClimbCheckTolerance) {
            goUp = true;
            break;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game
