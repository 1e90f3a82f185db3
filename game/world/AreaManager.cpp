/*
 * Places the room's rectangle in the world every frame, tests whether something in targetMask
 * overlaps it, and hands the rectangle to the camera on entry. boundariesUpdated marks the current
 * visit as served, while boundariesInCamera keeps the handed-over bounds for later comparison with
 * the camera's. SetCurrentArea stands apart from this loop and moves camera and hero to
 * initialPosition.
 */
#include "game/world/AreaManager.h"

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"
#include "game/world/AreaBounds.h"
#include "game/world/CameraController.h"

namespace game {

void AreaManager::Describe(engine::ClassBuilder<AreaManager>& b) {
    b.Field("initialPosition", &AreaManager::initialPosition)
        .Field("areaColor", &AreaManager::areaColor)
        .Field("boundaryData", &AreaManager::boundaryData)
        .Field("targetMask", &AreaManager::targetMask)
        .Field("isTouching", &AreaManager::isTouching)
        .Field("boundariesUpdated", &AreaManager::boundariesUpdated);
}

void AreaManager::LateUpdate() {
    BoundaryData rectangle = PlacedAt(boundaryData, *transform());
    isTouching = AnythingInside(rectangle, targetMask);
    if (isTouching && !boundariesUpdated) {
        boundariesUpdated = true;
        boundariesInCamera = GiveBoundsToCamera(rectangle);
    }
    if (isTouching) {
        // Another area took the camera while the hero is still in here: take it back.
        CameraController* cam = world().FindObjectOfType<CameraController>();
        if (cam && !cam->BoundariesUpdated(boundariesInCamera)) boundariesInCamera = GiveBoundsToCamera(rectangle);
    } else {
        // Re-arms the entry branch above, so the next visit hands over a rectangle placed from the
        // area's position at that time.
        boundariesUpdated = false;
    }
}

void AreaManager::SetCurrentArea() { MoveCameraAndHeroTo(initialPosition.Get()); }

}  // namespace game
