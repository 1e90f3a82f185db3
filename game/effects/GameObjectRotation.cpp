/*
 * Turns the object by eulers times rotationSpeed, scaled by frame time: 90 at speed 2 gives 180
 * degrees a second.
 */
#include "game/effects/GameObjectRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void GameObjectRotation::Update() {
    if (activated) transform()->Rotate(eulers * (rotationSpeed * engine::Time::deltaTime()));
}

}  // namespace game
