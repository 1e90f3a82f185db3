/*
 * Gathers the listed segments under a body object of their own and destroys that object when the
 * serpent goes. The build happens once at most: built_ blocks a second one, and destroyed blocks
 * one after the end.
 */
#include "game/bosses/snake/SnakeHeadController.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void SnakeHeadController::Describe(engine::ClassBuilder<SnakeHeadController>& b) {
    b.Field("snakeBodyParts", &SnakeHeadController::snakeBodyParts)
        .Field("snakeBody", &SnakeHeadController::snakeBody)
        .Field("destroyed", &SnakeHeadController::destroyed);
}

void SnakeHeadController::BuildSnakeBody() {
    if (destroyed || built_) return;
    built_ = true;
    engine::GameObject* body = world().CreateGameObject(gameObject()->name + "Body", transform()->position());
    snakeBody = body;
    for (const auto& part : snakeBodyParts)
        if (SnakeBodyController* segment = part.Get()) segment->transform()->SetParent(body->transform(), true);
}

void SnakeHeadController::DestroySnakeBody() {
    // Comes before the flag is set, which would block it: segments never gathered are collected
    // now, so they go too.
    BuildSnakeBody();
    destroyed = true;
    if (engine::GameObject* body = snakeBody.Get()) engine::Destroy(body);
}

void SnakeHeadController::OnDestroy() {
    // The check avoids destroying the body again after DestroySnakeBody has already asked for it.
    if (engine::GameObject* body = snakeBody.Get(); body && !body->IsDestroying()) engine::Destroy(body);
}

}  // namespace game
