#pragma once
// A trigger zone on one side of a room door. It records the hero leaving it: the hero who
// reaches the door from this side has passed through this zone and left it.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"

namespace game {

class RoomDoorPlayerChecker : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<RoomDoorPlayerChecker>& b) {
        b.Field("wasActivated", &RoomDoorPlayerChecker::wasActivated);
    }
    bool wasActivated = false;

    void OnTriggerExit2D(const engine::Contact2D& contact) override {
        if (contact.otherTag == "Player") wasActivated = true;
    }
    void ResetDoorChecker() { wasActivated = false; }
};

}  // namespace game
