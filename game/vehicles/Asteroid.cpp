/*
 * Moves and spins a rock and gives it a new course when no camera sees it. Update does the motion
 * and asks IsVisible, and ChangeDirection picks the course. The changeDirection flag links the two
 * with _HoldCourse: while it is off, the present course is kept even out of view.
 */
#include "game/vehicles/Asteroid.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

void Asteroid::Describe(engine::ClassBuilder<Asteroid>& b) {
    b.Field("minSpeed", &Asteroid::minSpeed)
        .Field("maxSpeed", &Asteroid::maxSpeed)
        .Field("rotationSpeed", &Asteroid::rotationSpeed)
        .Field("direction", &Asteroid::direction)
        .Field("time", &Asteroid::time)
        .Field("angle", &Asteroid::angle)
        .Field("spriteRenderer", &Asteroid::spriteRenderer)
        .Field("rotationSign", &Asteroid::rotationSign)
        .Field("changeDirection", &Asteroid::changeDirection);
}

void Asteroid::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    time = engine::Time::time() + static_cast<float>(engine::Random::Range(4, 12));
    changeDirection = true;
    RandomDirection();
}

void Asteroid::RandomDirection() {
    const float speed = engine::Random::Range(minSpeed, maxSpeed);
    const float a = static_cast<float>(engine::Random::Range(-1, 1));
    const float b = static_cast<float>(engine::Random::Range(-1, 1));
    direction = {speed * a, speed * b};
}

void Asteroid::Update() {
    const float dt = engine::Time::deltaTime();
    transform()->Translate(engine::Vector3(direction * dt));
    angle += rotationSpeed * static_cast<float>(rotationSign) * dt;
    if (std::fabs(angle) > 360) angle = 0;
    transform()->SetEulerAngles({0, 0, angle});
    if (!IsVisible()) ChangeDirection();
}

bool Asteroid::IsVisible() const {
    const engine::SpriteRenderer* picture = spriteRenderer.Get();
    // A missing or disabled picture counts as out of view, so the rock goes on changing course.
    if (!picture || !picture->isActiveAndEnabled()) return false;
    const engine::Vector3 at = transform()->position();
    for (const engine::Camera* camera : world().FindObjectsOfType<engine::Camera>()) {
        // With an orthographic size of 5 and an aspect of 1.6, the centre may be 6 units away
        // vertically and 9 horizontally.
        const float halfH = camera->orthographicSize + PictureReach;
        const float halfW = camera->orthographicSize * camera->aspect + PictureReach;
        const engine::Vector3 c = camera->transform()->position();
        if (std::fabs(at.x - c.x) <= halfW && std::fabs(at.y - c.y) <= halfH) return true;
    }
    return false;
}

void Asteroid::ChangeDirection() {
    // Update calls this on every frame out of view. Without the hold, the rock would pick a new
    // course each time and hardly get anywhere.
    if (!changeDirection) return;
    // More than a sign: -2 spins the rock backwards at twice rotationSpeed. Zero is replaced, so
    // it does not stop spinning.
    rotationSign = engine::Random::Range(-2, 2);
    if (rotationSign == 0) rotationSign = 1;
    if (engine::Random::Range(-2, 4) < 0) {
        RandomDirection();
    } else if (engine::Random::Range(-2, 2) > 0) {
        direction = -direction;
    } else if (const engine::Camera* camera = engine::Camera::main()) {
        // The vector has length 1, so the rock heads for the main camera at one unit per second.
        direction = (engine::Vector2(camera->transform()->position()) - engine::Vector2(transform()->position())).Normalized();
    }
    // Both random factors can be 0, which would leave the rock standing out of view.
    if (direction.x == 0 && direction.y == 0) direction = {1, 0};
    // An inactive object starts no hold, and the flag then stays on.
    if (gameObject()->activeInHierarchy()) StartRoutine(_HoldCourse());
}

engine::Routine Asteroid::_HoldCourse() {
    changeDirection = false;
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(2, 4)));
    changeDirection = true;
}

}  // namespace game
