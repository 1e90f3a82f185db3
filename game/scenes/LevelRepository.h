#pragma once
// The fixed catalogue of chapters with their display names, built once.
#include <vector>

#include "game/scenes/LevelData.h"

namespace game {

class LevelRepository {
public:
    // The first entry with that identifier; an empty record (identifier 0) for one not listed.
    static LevelData GetLevelData(LevelId levelId);
    // The catalogue itself, shared.
    static std::vector<LevelData>& GetAllLevels();
};

}  // namespace game
