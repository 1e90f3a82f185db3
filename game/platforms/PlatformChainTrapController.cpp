/*
 * Moves the platform between two stops, driven by contact with the target. The collision callbacks
 * choose the stop in currentPoint, switch the chains and leave exactly one of goingUp and
 * goingDown set. Update then calls MoveToward for the flagged direction and clears the flag once
 * that reports no further movement.
 */
#include "game/platforms/PlatformChainTrapController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void PlatformChainTrapController::Describe(engine::ClassBuilder<PlatformChainTrapController>& b) {
    b.Field("platformChainManager", &PlatformChainTrapController::platformChainManager)
        .Field("upSpeed", &PlatformChainTrapController::upSpeed)
        .Field("downmSpeed", &PlatformChainTrapController::downmSpeed)
        .Field("targetTag", &PlatformChainTrapController::targetTag)
        .Field("wayPointManager", &PlatformChainTrapController::wayPointManager)
        .Field("currentPoint", &PlatformChainTrapController::currentPoint)
        .Field("goingUp", &PlatformChainTrapController::goingUp)
        .Field("goingDown", &PlatformChainTrapController::goingDown);
}

engine::Vector2 PlatformChainTrapController::Stop(int index) const {
    // Only the upper bound is checked, so index must not be negative; the callers here pass 0 and
    // 1.
    if (WayPointManager* stops = wayPointManager.Get(); stops && index < stops->PointCount()) return stops->GetPoint(index);
    return transform()->position();  // no such stop: stay where it is
}

void PlatformChainTrapController::Start() { currentPoint = Stop(0); }

void PlatformChainTrapController::OnCollisionEnter2D(const engine::Contact2D& contact) {
    // Further contacts during the rise change nothing, so the chains are not activated again.
    if (contact.otherTag != engine::EnumName(targetTag) || goingUp) return;
    if (PlatformChainManager* chains = platformChainManager.Get()) chains->Activate();
    goingUp = true;
    goingDown = false;
    currentPoint = Stop(1);
}

void PlatformChainTrapController::OnCollisionExit2D(const engine::Contact2D& contact) {
    if (contact.otherTag != engine::EnumName(targetTag) || goingDown) return;
    if (PlatformChainManager* chains = platformChainManager.Get()) chains->Desactivate();
    goingUp = false;
    goingDown = true;
    currentPoint = Stop(0);
}

bool PlatformChainTrapController::MoveToward(engine::Vector3 axis, float speed) {
    const engine::Vector3 at = transform()->position();
    if (engine::Vector2::Distance(at, currentPoint) <= ReachedDistance) return false;
    // Clamped at the stop: a step longer than the reach distance would carry it past and on.
    const float ahead = (currentPoint.x - at.x) * axis.x + (currentPoint.y - at.y) * axis.y;
    // ahead is the distance left along the axis, which must have unit length for that. With 0.15
    // left, speed 3 and a frame of 0.1 seconds, the free step of 0.3 is cut to 0.15.
    const float step = std::min(speed * world().deltaTime(), std::max(ahead, 0.0f));
    // A stop that lies behind or straight to the side leaves no distance along the axis; returning
    // false ends the move instead of trying again every frame.
    if (step <= 0) return false;
    transform()->Translate(axis * step);
    return true;
}

void PlatformChainTrapController::Update() {
    if (goingUp && !MoveToward(transform()->up(), upSpeed)) goingUp = false;
    // The axis is reversed so that a stop below counts as ahead: from height 5 to a stop at height
    // 1, (1 - 5) * -1 gives 4.
    if (goingDown && !MoveToward(transform()->up() * -1.0f, downmSpeed)) goingDown = false;
}

}  // namespace game
