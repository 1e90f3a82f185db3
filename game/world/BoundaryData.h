#pragma once
// A rectangle as an x range and a y range. Rooms declare theirs as offsets from the room's
// position; the camera holds absolute ones, and tells them apart by identity, not value.
#include "engine/content/Field.h"
#include "engine/core/Math.h"
#include "game/world/BoundaryRange.h"

namespace game {

struct BoundaryData {
    static void Describe(engine::RecordBuilder<BoundaryData>& b) {
        b.Field("boundaryX", &BoundaryData::boundaryX).Field("boundaryY", &BoundaryData::boundaryY);
    }
    BoundaryRange boundaryX;
    BoundaryRange boundaryY;

    void SetOffset(engine::Vector2 offset) {
        boundaryX.min += offset.x;
        boundaryX.max += offset.x;
        boundaryY.min += offset.y;
        boundaryY.max += offset.y;
    }
};

}  // namespace game
