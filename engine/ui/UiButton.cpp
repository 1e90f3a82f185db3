/*
 * Derives a button's look from its flags each frame and runs its click list. The event system sets
 * hovered, pressed and focused; State ranks them, LateUpdate copies the matching sprite and colour
 * to the image on the same object, and Click calls components by name.
 */
#include "engine/ui/UiButton.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IUiCallable.h"
#include "engine/ui/UiImage.h"

namespace engine {

// The first match wins: a button that can't be pressed looks disabled even while held, and a held
// one looks pressed though the pointer is also over it.
ButtonState UiButton::State() const {
    if (!CanPress()) return ButtonState::Disabled;
    if (pressed) return ButtonState::Pressed;
    if (hovered || focused) return ButtonState::Hover;
    return ButtonState::Normal;
}

bool UiButton::CanPress() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AcceptsInput(*gameObject());
}

// Overwrites the image's sprite and colour every frame, so a change made directly on the image
// doesn't last; change the button's fields instead.
void UiButton::LateUpdate() {
    UiImage* image = GetComponent<UiImage>();
    if (!image) return;
    switch (State()) {
        case ButtonState::Normal: image->sprite = normalSprite; image->color = normalColor; break;
        case ButtonState::Hover: image->sprite = hoverSprite.empty() ? normalSprite : hoverSprite; image->color = hoverColor; break;
        case ButtonState::Pressed: image->sprite = pressedSprite.empty() ? normalSprite : pressedSprite; image->color = pressedColor; break;
        case ButtonState::Disabled: image->sprite = disabledSprite.empty() ? normalSprite : disabledSprite; image->color = disabledColor; break;
    }
}

void UiButton::Click() {
    if (!CanPress()) return;
    // A call may destroy this button's screen: work on a copy.
    std::vector<ButtonCall> calls = onClick;
    for (const ButtonCall& call : calls) {
        GameObject* target = call.target.Get();
        bool done = false;
        // The component may be named by its registered or its short class name. OnUiCall stands
        // left of the ||, so every matching component is called even after one has answered.
        if (target)
            for (Component* c : target->GetComponents<Component>())
                if (call.component == c->TypeName() || call.component == ShortClassName(typeid(*c)))
                    if (auto* callable = dynamic_cast<IUiCallable*>(c)) done = callable->OnUiCall(call.method) || done;
        if (!done)
            Log::Error("Button '", gameObject()->name, "': onClick calls ", call.component, ".", call.method,
                       target ? " on '" + target->name + "'" : std::string(" on an object that is gone"),
                       ", which answers to nothing");
    }
}

UiRect UiButton::ScreenRect() const {
    if (UiElement* e = GetComponent<UiElement>()) return e->ScreenRect();
    return {};
}

}  // namespace engine
