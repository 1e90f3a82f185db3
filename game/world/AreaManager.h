#pragma once
// A room: while the hero overlaps its rectangle, the camera frames it.
#include <memory>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/BoundaryData.h"
#include "game/world/IFinalBossStateReporter.h"

namespace game {

class CameraController;

class AreaManager : public engine::Component, public IFinalBossStateReporter {
public:
    static void Describe(engine::ClassBuilder<AreaManager>& b);


    engine::Ref<engine::Transform> initialPosition;
    engine::Color areaColor = engine::Color::white();  // how the editor draws it
    BoundaryData boundaryData;  // offsets from the area's position
    std::shared_ptr<BoundaryData> boundariesInCamera;
    engine::LayerMask targetMask;
    bool isTouching = false;
    bool boundariesUpdated = false;

    void LateUpdate() override;
    void SetCurrentArea();
    void FinalBossWasDestroyed() override {}

    // The rectangle in world coordinates, and whether a collider of `targetMask` overlaps it.
    // Hands the camera a fresh copy of the rectangle (which also re-measures the view).
};

}  // namespace game
