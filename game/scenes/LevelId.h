#pragma once
// The chapters the world is named in ("levels"); no level has the values 266 to 271.
#include "engine/core/Enum.h"

namespace game {

NIGHTSPIRE_ENUM(LevelId, int, CursedForest = 257, TheVillage = 258, TheClockTower = 259, TheBridge = 260,
                TheCave = 261, TheMountains = 262, CastleEntrance = 263, MainTower = 264, BigRoom = 265,
                BeastTower = 272)

}  // namespace game
