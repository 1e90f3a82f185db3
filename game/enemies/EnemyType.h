#pragma once
#include "engine/core/Enum.h"

namespace game {

// Walkers climb ladders and fall; flyers move freely.
NIGHTSPIRE_ENUM(EnemyType, int, Terrestial = 0, Flying = 1)

}  // namespace game
