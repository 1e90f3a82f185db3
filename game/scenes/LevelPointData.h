#pragma once
// A chapter's point on the level screen's map.
#include "engine/content/Field.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/scenes/LevelId.h"

namespace game {

struct LevelPointData {
    engine::Ref<engine::Transform> transformPoint;
    LevelId levelId = LevelId::CursedForest;
    static void Describe(engine::RecordBuilder<LevelPointData>& b) {
        b.Field("transformPoint", &LevelPointData::transformPoint).Field("levelId", &LevelPointData::levelId);
    }
};

}  // namespace game
