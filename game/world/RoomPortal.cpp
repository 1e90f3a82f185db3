/*
 * Latches a flag the first time a collider tagged Player leaves the trigger.
 */
#include "game/world/RoomPortal.h"

#include "engine/core/GameObject.h"

namespace game {

void RoomPortal::OnTriggerExit2D(const engine::Contact2D& contact) {
    if (contact.otherTag == "Player") readyToLoad = true;
}

}  // namespace game
