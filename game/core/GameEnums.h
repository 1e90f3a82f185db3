#pragma once
// The small enumerations shared across the game. Values are fixed: content refers to them.
#include "engine/core/Enum.h"

namespace game {

NIGHTSPIRE_ENUM(GameState, int, Loading = 1, InGame = 2, GameOver = 3)
NIGHTSPIRE_ENUM(PlatformId, int, PC = 0, Android = 1)
// A component with a `tagId` accepts a contact when the other object's tag is the member's name.
NIGHTSPIRE_ENUM(TagId, int, Player = 0, Enemy = 1, MainCamera = 2)
NIGHTSPIRE_ENUM(ColorId, int, Blue = 0, Yellow = 1, Orange = 2, Red = 3, Brown = 4, Purple = 5, Cyan = 6)

}  // namespace game
