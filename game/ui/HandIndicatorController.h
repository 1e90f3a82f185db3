#pragma once
// The pointing hand of the level screen's map: put at a point, it bobs up and down there.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class HandIndicatorController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<HandIndicatorController>& b) {
        b.Field("moveSpeed", &HandIndicatorController::moveSpeed)
            .Field("amplitude", &HandIndicatorController::amplitude)
            .Field("handContainer", &HandIndicatorController::handContainer);
    }
    float moveSpeed = 1;
    float amplitude = 0.3f;
    engine::Ref<engine::Transform> handContainer;

    void Update() override;
    void UpdatePosition(engine::Vector3 position) { transform()->SetPosition(position); }
};

}  // namespace game
