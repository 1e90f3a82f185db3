#pragma once
// The pointing hand of the level screen's map: put at a point, it bobs up and down there.
// On a screen-space canvas, where elements sit by anchor and offset rather than by their
// transforms, the hand's element takes the point's anchor and bobs by its offset.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiElement.h"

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
    // At the point's position, and at its place on the screen when both are UI elements;
    // the hand keeps its own offset from the point (it points from the side).
    void PointAt(const engine::Transform& point);

private:
    engine::UiElement* ContainerElement() const;
    bool onScreen_ = false;
    engine::Vector2 shift_{}, restOffset_{};
};

}  // namespace game
