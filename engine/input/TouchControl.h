#pragma once
// The on-screen touch-controls kit: joysticks and buttons placed in viewport coordinates,
// driven by touches (the mouse on the desktop). The input reads them in step 1 of every
// frame, keyed by the control's object name ("Touch.DPad.Horizontal", "Touch.Jump").
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Input;
struct InputFrame;

class TouchControl : public Component {
public:
    template <typename T>
    static void DescribeBase(ClassBuilder<T>& b) {
        b.Field("screenPosition", &TouchControl::screenPosition).Field("radius", &TouchControl::radius);
    }
    Vector2 screenPosition{0.15f, 0.8f};  // centre, viewport coordinates (y down)
    float radius = 0.1f;                   // viewport heights

    void OnEnable() override;
    void OnDisable() override;
    // Adds this control's values to the frame.
    virtual void Read(const Input& input, InputFrame& frame, float aspect) = 0;
    // Touch values live apart from the keyboard's buttons of the same name.
    static std::string Key(const std::string& control) { return "Touch." + control; }

protected:
    int capturedPointer_ = -2;  // none
};

class TouchJoystick : public TouchControl {
public:
    static void Describe(ClassBuilder<TouchJoystick>& b) { DescribeBase(b); }
    void Read(const Input& input, InputFrame& frame, float aspect) override;
};

class TouchButton : public TouchControl {
public:
    static void Describe(ClassBuilder<TouchButton>& b) { DescribeBase(b); }
    void Read(const Input& input, InputFrame& frame, float aspect) override;

private:
    bool wasHeld_ = false;
};

// The root of the kit; its presence tells the hero that input comes from touches.
class TouchInputKit : public Component {
public:
    float GetAxis(const std::string& control, const std::string& axis) const;
    bool GetButton(const std::string& control) const;
    bool GetButtonDown(const std::string& control) const;
};

}  // namespace engine
