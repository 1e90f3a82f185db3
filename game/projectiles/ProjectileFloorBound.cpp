/*
 * Searches the loaded world for the lowest floor, taking rooms and boss arenas together and tile
 * ground only when there are neither. Each call walks the world's objects again, so a caller
 * should keep the result.
 */
#include "game/projectiles/ProjectileFloorBound.h"

#include <algorithm>
#include <limits>

#include "engine/core/World.h"
#include "engine/physics/TileCollider2D.h"
#include "game/world/AreaBounds.h"
#include "game/world/AreaManager.h"
#include "game/world/BossAreaManager.h"

namespace game {

float LowestFloorBound() {
    constexpr float none = -std::numeric_limits<float>::infinity();
    engine::World& world = engine::World::Current();
    // Starts at plus infinity so that the first bound found replaces it; still infinite afterwards
    // means nothing was found.
    float lowest = std::numeric_limits<float>::infinity();
    for (AreaManager* room : world.FindObjectsOfType<AreaManager>(true))
        lowest = std::min(lowest, PlacedAt(room->boundaryData, *room->transform()).boundaryY.min);
    for (BossAreaManager* arena : world.FindObjectsOfType<BossAreaManager>(true))
        lowest = std::min(lowest, PlacedAt(arena->boundaryData, *arena->transform()).boundaryY.min);
    if (lowest < std::numeric_limits<float>::infinity()) return lowest;
    for (engine::TileCollider2D* ground : world.FindObjectsOfType<engine::TileCollider2D>(true)) {
        if (ground->boundsSize().y <= 0) continue;  // not built yet
        // A centre at 2 with a height of 10 puts the bottom at -3.
        lowest = std::min(lowest, ground->boundsCenter().y - ground->boundsSize().y * 0.5f);
    }
    return lowest < std::numeric_limits<float>::infinity() ? lowest : none;
}

}  // namespace game
