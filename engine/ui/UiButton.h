#pragma once
// A button: the image on its object shows the look of its state (normal, hover, pressed,
// disabled), and a click runs its `onClick` calls in order. Pressed by a pointer (mouse or
// touch) or, when it has the focus, by the keyboard or a controller (see EventSystem).
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Enum.h"
#include "engine/ui/ButtonCall.h"
#include "engine/ui/UiElement.h"

namespace engine {

NIGHTSPIRE_ENUM(ButtonState, int, Normal = 0, Hover = 1, Pressed = 2, Disabled = 3)

class UiButton : public Component {
public:
    static void Describe(ClassBuilder<UiButton>& b) {
        b.Field("interactable", &UiButton::interactable)
            .Field("normalSprite", &UiButton::normalSprite)
            .Field("hoverSprite", &UiButton::hoverSprite)
            .Field("pressedSprite", &UiButton::pressedSprite)
            .Field("disabledSprite", &UiButton::disabledSprite)
            .Field("normalColor", &UiButton::normalColor)
            .Field("hoverColor", &UiButton::hoverColor)
            .Field("pressedColor", &UiButton::pressedColor)
            .Field("disabledColor", &UiButton::disabledColor)
            .Field("onClick", &UiButton::onClick);
    }
    bool interactable = true;
    SpriteRef normalSprite, hoverSprite, pressedSprite, disabledSprite;  // empty: the normal one
    Color normalColor = Color::white();
    Color hoverColor{0.85f, 0.85f, 1, 1};
    Color pressedColor{0.6f, 0.6f, 0.7f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 0.6f};
    std::vector<ButtonCall> onClick;

    // Set by the event system each frame.
    bool hovered = false, pressed = false, focused = false;

    void LateUpdate() override;  // shows the state's look
    ButtonState State() const;
    // Can be pressed now: interactable, active, and no canvas group above switches input off.
    bool CanPress() const;
    // Runs the click list (when it can be pressed); each call that finds nothing is logged.
    void Click();
    UiRect ScreenRect() const;
};

}  // namespace engine
