#include "game/ui/HandIndicatorController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {
// The 32-pixel art: a world unit of bob is 32 view pixels.
constexpr float PixelsPerUnit = 32;
}  // namespace

engine::UiElement* HandIndicatorController::ContainerElement() const {
    engine::Transform* hand = handContainer.Get();
    return hand ? hand->gameObject()->GetComponent<engine::UiElement>() : nullptr;
}

void HandIndicatorController::PointAt(const engine::Transform& point) {
    UpdatePosition(point.position());
    engine::UiElement* mark = point.gameObject()->GetComponent<engine::UiElement>();
    engine::UiElement* hand = ContainerElement();
    if (!mark || !hand) return;
    if (!onScreen_) shift_ = hand->offset;  // its template offset: where it points from
    onScreen_ = true;
    hand->anchor = mark->anchor;
    restOffset_ = mark->offset + shift_;
    hand->offset = restOffset_;
}

void HandIndicatorController::Update() {
    float bob = std::cos(engine::Time::time() * moveSpeed) * amplitude;
    if (engine::Transform* hand = handContainer.Get()) hand->SetLocalPosition({0, bob, 0});
    if (engine::UiElement* e = onScreen_ ? ContainerElement() : nullptr)
        e->offset = {restOffset_.x, restOffset_.y - bob * PixelsPerUnit};  // view y runs down
}

}  // namespace game
