/*
 * Drives the sway from the game clock in LateUpdate, as a velocity when useRigidBody is set and as
 * a local position otherwise. StopMove ends either kind, but only the local one raises
 * returnInitialPos, which LateUpdate then works off as a damped glide.
 */
#include "game/enemies/activation/EnemyWaveStaticMovement.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/world/CameraController.h"

namespace game {

void EnemyWaveStaticMovement::Describe(engine::ClassBuilder<EnemyWaveStaticMovement>& b) {
    using W = EnemyWaveStaticMovement;
    b.Field("moveSpeed", &W::moveSpeed)
        .Field("amplitude", &W::amplitude)
        .Field("offsetPosition", &W::offsetPosition)
        .Field("useRigidBody", &W::useRigidBody)
        .Field("enabled", &W::enabled)
        .Field("rigidbody2D", &W::rigidbody2D);
}

void EnemyWaveStaticMovement::Awake() {
    initialPosition = engine::Vector2(transform()->position());
    // Taken before the sway overwrites the local position; this is the home the glide returns to.
    initialLocalPosition = engine::Vector2(transform()->localPosition());
    moving = enabled;
}

void EnemyWaveStaticMovement::StopMove() {
    moving = false;
    if (useRigidBody) {
        if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({});
    } else {
        returnInitialPos = true;
    }
}

void EnemyWaveStaticMovement::LateUpdate() {
    if (moving) {
        // At moveSpeed 1 a full sway takes about 6.28 seconds. As a velocity, c gives a travel of
        // amplitude / moveSpeed to each side, not amplitude.
        const float c = std::cos(engine::Time::time() * moveSpeed) * amplitude;
        if (useRigidBody) {
            if (!rigidbody2D.Get()) rigidbody2D = GetComponent<engine::Rigidbody2D>();
            if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({0, c});
        } else {
            // About the parent's origin: the sway owns the whole local position.
            transform()->SetLocalPosition({0, c, 0});
        }
    }
    if (returnInitialPos) {
        const engine::Vector3 now = transform()->localPosition();
        const engine::Vector3 home{initialLocalPosition.x, initialLocalPosition.y, 0};
        // initialPosRef carries the glide's speed from frame to frame, so it must persist between
        // calls.
        transform()->SetLocalPosition(SmoothDamp(now, home, initialPosRef, ReturnSmoothTime, engine::Time::deltaTime()));
        if ((engine::Vector2(transform()->localPosition()) - initialLocalPosition).Magnitude() < ReturnedDistance)
            returnInitialPos = false;
    }
}

}  // namespace game
