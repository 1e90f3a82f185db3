/*
 * Moves an object along a straight line and back, folding one running distance into a position on
 * each physics step.
 */
#include "game/combat/HitBoxPatrolController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void HitBoxPatrolController::Describe(engine::ClassBuilder<HitBoxPatrolController>& b) {
    b.Field("travel", &HitBoxPatrolController::travel)
        .Field("speed", &HitBoxPatrolController::speed);
}

void HitBoxPatrolController::Awake() {
    body_ = GetComponent<engine::Rigidbody2D>();
    engine::Vector3 p = transform()->position();
    start_ = {p.x, p.y};
}

void HitBoxPatrolController::FixedUpdate() {
    const float length = travel.Magnitude();
    // Also keeps the fmod and the division below away from a zero length.
    if (length <= 0 || speed <= 0) return;
    const float dt = engine::Time::fixedDeltaTime();
    // Wraps at the full round trip and keeps the overshoot. With travel (4, 0) a trip is 8 units:
    // at 5 the box is heading back, 8 - 5 = 3 units from the start.
    travelled_ = std::fmod(travelled_ + speed * dt, 2 * length);
    const bool outward = travelled_ <= length;
    const float along = outward ? travelled_ : 2 * length - travelled_;
    engine::Vector2 target = start_ + travel * (along / length);
    if (engine::Rigidbody2D* body = body_.Get(); body && body->isKinematic()) {
        body->MovePosition(target);
    } else {
        transform()->SetPosition({target.x, target.y, transform()->position().z});
    }
}

}  // namespace game
