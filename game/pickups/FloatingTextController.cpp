/*
 * Books its own object's destruction on waking and until then moves it along its up axis, each
 * step scaled by the frame time so that the pace does not depend on the frame rate.
 */
#include "game/pickups/FloatingTextController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void FloatingTextController::Awake() { world().Destroy(gameObject(), destroyDelay); }

void FloatingTextController::Update() {
    transform()->SetPosition(transform()->position() + transform()->up() * (speed * engine::Time::deltaTime()));
}

void FloatingTextController::SetText(const std::string& text) {
    if (engine::UiText* t = floatingText.Get()) t->SetText(text);
}

}  // namespace game
