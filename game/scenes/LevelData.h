#pragma once
// One chapter of the catalogue: its identifier and display texts.
#include <string>

#include "engine/content/Field.h"
#include "game/scenes/LevelId.h"

namespace game {

struct LevelData {
    LevelId levelId = static_cast<LevelId>(0);
    std::string levelName;
    std::string levelDescription;
    static void Describe(engine::RecordBuilder<LevelData>& b) {
        b.Field("levelId", &LevelData::levelId)
            .Field("levelName", &LevelData::levelName)
            .Field("levelDescription", &LevelData::levelDescription);
    }
};

}  // namespace game
