#pragma once
#include "engine/content/Field.h"
#include "game/world/BoundaryRange.h"

namespace game {

// Where the view's edges lie from the camera's centre (min negative, max positive).
struct CameraSize {
    static void Describe(engine::RecordBuilder<CameraSize>& b) {
        b.Field("boundaryX", &CameraSize::boundaryX).Field("boundaryY", &CameraSize::boundaryY);
    }
    BoundaryRange boundaryX;
    BoundaryRange boundaryY;
};

}  // namespace game
