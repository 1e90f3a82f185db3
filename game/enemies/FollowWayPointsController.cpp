/*
 * Steps straight towards currentPoint each frame and, once within ReachedDistance, starts a
 * routine that waits and then fetches the next point. The reachedTarget flag links the two: set on
 * arrival, it holds back further steps and a second routine until ChangePoint clears it.
 */
#include "game/enemies/FollowWayPointsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void FollowWayPointsController::Describe(engine::ClassBuilder<FollowWayPointsController>& b) {
    b.Field("wayPointManager", &FollowWayPointsController::wayPointManager)
        .Field("speed", &FollowWayPointsController::speed)
        .Field("delayChangePoint", &FollowWayPointsController::delayChangePoint)
        .Field("active", &FollowWayPointsController::active);
}

void FollowWayPointsController::Start() {
    // GetNextPoint advances the manager's own index, so followers that share a route draw from one
    // sequence.
    if (WayPointManager* route = wayPointManager.Get(); route && route->PointCount() > 0)
        currentPoint = route->GetNextPoint();
    else
        currentPoint = transform()->position();  // no route: stay put
}

void FollowWayPointsController::Update() {
    if (!active) return;
    const engine::Vector2 at = transform()->position();
    if (engine::Vector2::Distance(at, currentPoint) > ReachedDistance) {
        // Normalising makes the pace independent of the distance left: speed 5 over a 0.02 s frame
        // moves 0.1 units.
        if (!reachedTarget)
            transform()->Translate(engine::Vector3((currentPoint - at).Normalized() * (speed * world().deltaTime())));
    } else if (!reachedTarget) {
        reachedTarget = true;
        StartRoutine(ChangePoint());
    }
}

engine::Routine FollowWayPointsController::ChangePoint() {
    co_await engine::WaitForSeconds(delayChangePoint);
    // The route is looked up again because it may have changed during the wait. Without one the
    // point stays the same, and the object arrives and pauses there again.
    if (WayPointManager* route = wayPointManager.Get(); route && route->PointCount() > 0) currentPoint = route->GetNextPoint();
    reachedTarget = false;
}

}  // namespace game
