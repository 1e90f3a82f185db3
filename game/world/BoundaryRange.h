#pragma once
#include "engine/content/Field.h"

namespace game {

// One side-to-side (or bottom-to-top) extent, in world units.
struct BoundaryRange {
    static void Describe(engine::RecordBuilder<BoundaryRange>& b) {
        b.Field("min", &BoundaryRange::min).Field("max", &BoundaryRange::max);
    }
    float min = 0;
    float max = 0;
};

}  // namespace game
