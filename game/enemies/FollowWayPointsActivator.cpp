/*
 * Compares the tag of whatever enters or leaves the trigger with the chosen one, and starts or
 * stops the follower to match. No count of objects inside is kept, so the latest event decides.
 */
#include "game/enemies/FollowWayPointsActivator.h"

namespace game {

void FollowWayPointsActivator::Describe(engine::ClassBuilder<FollowWayPointsActivator>& b) {
    b.Field("tagActivator", &FollowWayPointsActivator::tagActivator)
        .Field("followWayPointsController", &FollowWayPointsActivator::followWayPointsController);
}

void FollowWayPointsActivator::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag != engine::EnumName(tagActivator)) return;
    if (FollowWayPointsController* follower = followWayPointsController.Get()) follower->StartMove();
}

void FollowWayPointsActivator::OnTriggerExit2D(const engine::Contact2D& contact) {
    if (contact.otherTag != engine::EnumName(tagActivator)) return;
    // Stopping clears a flag: the follower halts where it is, and a pause already begun still runs
    // out.
    if (FollowWayPointsController* follower = followWayPointsController.Get()) follower->StopMove();
}

}  // namespace game
