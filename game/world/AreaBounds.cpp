/*
 * Places an area's rectangle in the world, tests it for colliders, hands it to the camera, and
 * moves camera and hero to a start point. PlacedAt comes first, since the overlap test uses the
 * rectangle's numbers as world coordinates.
 */
#include "game/world/AreaBounds.h"

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"
#include "game/world/CameraController.h"

namespace game {

BoundaryData PlacedAt(const BoundaryData& offsets, const engine::Transform& area) {
    BoundaryData r = offsets;
    engine::Vector3 p = area.position();
    r.SetOffset({p.x, p.y});
    return r;
}

bool AnythingInside(const BoundaryData& r, engine::LayerMask mask) {
    engine::Vector2 size{r.boundaryX.max - r.boundaryX.min, r.boundaryY.max - r.boundaryY.min};
    // The box is given by centre and full size: x from 2 to 10 becomes a width of 8 around 6.
    engine::Vector2 centre{(r.boundaryX.min + r.boundaryX.max) * 0.5f, (r.boundaryY.min + r.boundaryY.max) * 0.5f};
    return engine::Physics2D::OverlapBox(centre, size, 0, mask) != nullptr;
}

std::shared_ptr<BoundaryData> GiveBoundsToCamera(const BoundaryData& rectangle) {
    auto bounds = std::make_shared<BoundaryData>(rectangle);
    if (CameraController* cam = engine::World::Current().FindObjectOfType<CameraController>()) cam->SetBoundaries(bounds);
    // Returned even when no camera controller was found, so the caller gets a valid pointer either
    // way.
    return bounds;
}

namespace {
constexpr float AreaCameraZ = -12;  // the camera's depth when an area is made current
}

void MoveCameraAndHeroTo(const engine::Transform* start) {
    if (!start) return;
    engine::Vector3 p = start->position();
    // The start's own z shifts the camera (z 1 gives -11), while the hero is put at z 0 whatever
    // it is.
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->SetPosition(p + engine::Vector3{0, 0, AreaCameraZ});
    if (PlayerController* hero = PlayerController::instance()) hero->transform()->SetPosition({p.x, p.y, 0});
}

}  // namespace game
