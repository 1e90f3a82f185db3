#pragma once
// An open passage between two rooms of a floor: it only notes that the hero went through.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameEnums.h"
#include "game/world/RoomPlayerCheck.h"

namespace game {

// A direction label for passages; nothing acts on it.
NIGHTSPIRE_ENUM(RoomPortalId, int, Up = 0, Down = 1, Left = 2, Right = 3)

class RoomPortal : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<RoomPortal>& b) {
        b.Field("roomPlayerCheckA", &RoomPortal::roomPlayerCheckA)
            .Field("roomPlayerCheckB", &RoomPortal::roomPlayerCheckB)
            .Field("portalColor", &RoomPortal::portalColor)
            .Field("readyToLoad", &RoomPortal::readyToLoad);
    }
    engine::Ref<RoomPlayerCheck> roomPlayerCheckA, roomPlayerCheckB;
    ColorId portalColor = ColorId::Blue;
    bool readyToLoad = false;  // set when the hero has passed; nothing clears it

    void SetportalColor(ColorId color) { portalColor = color; }
    void OnTriggerExit2D(const engine::Contact2D& contact) override;
};

}  // namespace game
