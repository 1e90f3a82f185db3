/*
 * Turns the pointers held by Input into named axes and buttons. Controls add themselves to the
 * world's Input while enabled, and their Read writes into the frame under keys made by
 * TouchControl::Key; the kit's getters build the same keys to read the values back.
 */
#include "engine/input/TouchControl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

void TouchControl::OnEnable() { Input::Of(world()).AddTouchControl(this); }
void TouchControl::OnDisable() {
    Input::Of(world()).RemoveTouchControl(this);
    capturedPointer_ = -2;
}

namespace {
// Distance in viewport heights, so a round control stays round on a wide screen.
Vector2 Offset(Vector2 p, Vector2 center, float aspect) { return {(p.x - center.x) * aspect, p.y - center.y}; }
}  // namespace

void TouchJoystick::Read(const Input& input, InputFrame& frame, float aspect) {
    const auto& pointers = input.pointers();
    // The joystick stays with its pointer until that pointer is gone, and only then looks for
    // another inside the ring, taking the lowest id first.
    if (!pointers.count(capturedPointer_)) {
        capturedPointer_ = -2;
        for (const auto& [id, p] : pointers) {
            if (Offset(p.position, screenPosition, aspect).Magnitude() <= radius) {
                capturedPointer_ = id;
                break;
            }
        }
    }
    Vector2 axes{};
    if (auto it = pointers.find(capturedPointer_); it != pointers.end()) {
        // A captured touch keeps steering when it slides out of the ring.
        Vector2 d = Offset(it->second.position, screenPosition, aspect) / radius;
        // With radius 0.1 and aspect 2, a touch 0.1 to the right of the centre gives an offset of
        // 0.2 and a d.x of 2, which is cut to 1.
        if (d.Magnitude() > 1) d = d.Normalized();
        axes = {d.x, -d.y};  // screen y grows downwards
    }
    frame.axes[Key(name()) + ".Horizontal"] = axes.x;
    frame.axes[Key(name()) + ".Vertical"] = axes.y;
}

void TouchButton::Read(const Input& input, InputFrame& frame, float aspect) {
    bool held = false;
    // Buttons capture nothing: a pointer that slides on presses, and one that slides off releases.
    for (const auto& [id, p] : input.pointers()) held |= Offset(p.position, screenPosition, aspect).Magnitude() <= radius;
    if (held) frame.held.insert(Key(name()));
    if (held && !wasHeld_) frame.down.insert(Key(name()));
    wasHeld_ = held;
}

float TouchInputKit::GetAxis(const std::string& control, const std::string& axis) const {
    return Input::Of(world()).GetAxis(TouchControl::Key(control) + "." + axis);
}
bool TouchInputKit::GetButton(const std::string& control) const {
    return Input::Of(world()).GetButton(TouchControl::Key(control));
}
bool TouchInputKit::GetButtonDown(const std::string& control) const {
    return Input::Of(world()).GetButtonDown(TouchControl::Key(control));
}

}  // namespace engine
