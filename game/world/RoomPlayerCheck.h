#pragma once
// A marker on the sides of an open passage between rooms.
#include "engine/core/Component.h"

namespace game {

class RoomPlayerCheck : public engine::Component {};

}  // namespace game
