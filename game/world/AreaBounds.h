#pragma once
// What the area managers share: their rectangles placed where they stand, whether the hero
// is inside one, and handing one to the camera.
#include <memory>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "game/world/BoundaryData.h"

namespace game {

// The rectangle declared as offsets from the area's position, in the world.
BoundaryData PlacedAt(const BoundaryData& offsets, const engine::Transform& area);
// Whether a collider on a layer of the mask overlaps the rectangle.
bool AnythingInside(const BoundaryData& rectangle, engine::LayerMask mask);
// Gives the camera controller (if there is one) a rectangle of its own, kept by the caller
// so the camera can tell whose bounds it holds.
std::shared_ptr<BoundaryData> GiveBoundsToCamera(const BoundaryData& rectangle);
// An area made current: the camera (at its depth) and the hero to its start point, if it has one.
void MoveCameraAndHeroTo(const engine::Transform* start);

}  // namespace game
