/*
 * Sets the platform travelling: Start makes sure it has a FollowWayPointsController and calls
 * StartMove on it. The movement itself is left to that component.
 */
#pragma once
// A platform that travels its way points for as long as the room exists.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"
#include "game/enemies/FollowWayPointsController.h"

namespace game {

class MovablePlatformController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<MovablePlatformController>& b) {
        b.Field("followWayPointsController", &MovablePlatformController::followWayPointsController)
            .Field("targetTag", &MovablePlatformController::targetTag);
    }

    engine::Ref<FollowWayPointsController> followWayPointsController;
    TagId targetTag = TagId::Player;

    void Start() override {
        // A reference that is already set wins; the lookup on the platform's own object only fills
        // an empty one. If that finds nothing either, no move is started.
        if (!followWayPointsController) followWayPointsController = GetComponent<FollowWayPointsController>();
        if (FollowWayPointsController* follower = followWayPointsController.Get()) follower->StartMove();
    }
};

}  // namespace game
