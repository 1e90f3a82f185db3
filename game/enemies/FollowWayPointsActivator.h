#pragma once
// Switches a way-point follower on while an object of the tag is inside its trigger.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameEnums.h"
#include "game/enemies/FollowWayPointsController.h"

namespace game {

class FollowWayPointsActivator : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<FollowWayPointsActivator>& b);

    TagId tagActivator = TagId::Player;
    engine::Ref<FollowWayPointsController> followWayPointsController;

    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    void OnTriggerExit2D(const engine::Contact2D& contact) override;
};

}  // namespace game
