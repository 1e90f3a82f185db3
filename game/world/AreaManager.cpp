#include "game/world/AreaManager.h"

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"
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

BoundaryData AreaManager::WorldRectangle(const BoundaryData& offsets) const {
    BoundaryData r = offsets;
    engine::Vector3 p = transform()->position();
    r.SetOffset({p.x, p.y});
    return r;
}

bool AreaManager::Overlaps(const BoundaryData& r) const {
    engine::Vector2 size{r.boundaryX.max - r.boundaryX.min, r.boundaryY.max - r.boundaryY.min};
    engine::Vector2 centre{(r.boundaryX.min + r.boundaryX.max) * 0.5f, (r.boundaryY.min + r.boundaryY.max) * 0.5f};
    return engine::Physics2D::OverlapBox(centre, size, 0, targetMask) != nullptr;
}

void AreaManager::GiveBoundsToCamera(const BoundaryData& rectangle) {
    boundariesInCamera = std::make_shared<BoundaryData>(rectangle);
    if (CameraController* cam = world().FindObjectOfType<CameraController>()) cam->SetBoundaries(boundariesInCamera);
}

void AreaManager::LateUpdate() {
    BoundaryData rectangle = WorldRectangle(boundaryData);
    isTouching = Overlaps(rectangle);
    if (isTouching && !boundariesUpdated) {
        boundariesUpdated = true;
        GiveBoundsToCamera(rectangle);
    }
    if (isTouching) {
        // Another area took the camera while the hero is still in here: take it back.
        CameraController* cam = world().FindObjectOfType<CameraController>();
        if (cam && !cam->BoundariesUpdated(boundariesInCamera)) GiveBoundsToCamera(rectangle);
    } else {
        boundariesUpdated = false;
    }
}

void AreaManager::SetCurrentArea() {
    engine::Transform* at = initialPosition.Get();
    if (!at) return;
    engine::Vector3 p = at->position();
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->SetPosition(p + engine::Vector3{0, 0, SetAreaCameraZ});
    if (PlayerController* hero = PlayerController::instance()) hero->transform()->SetPosition({p.x, p.y, 0});
}

}  // namespace game
