/*
 * Places the on-screen touch controls and draws them, once per frame. LateUpdate first has
 * ApplyLayout write each child's touch area from the player's settings, then fits the pictures to
 * those areas and shows the input state on them. The touch component is thus the one source of
 * position and size, and the pictures only follow it. One instance is shared through
 * cachedInstance, which Awake claims when it is empty.
 */
#include "game/player/JoysticksUIController.h"

#include "engine/input/Input.h"
#include "engine/input/TouchControl.h"
#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/ControlSettings.h"
#include "game/core/LazySingleton.h"

namespace game {

engine::Ref<JoysticksUIController> JoysticksUIController::cachedInstance;

JoysticksUIController* JoysticksUIController::instance() {
    return LazyInstance(cachedInstance, SingletonSource<JoysticksUIController>{.resourcePath = ResourcePath});
}

void JoysticksUIController::Awake() {
    if (IsDuplicate(cachedInstance, this)) {
        // The early return keeps a duplicate from claiming the cache or being carried across
        // scenes.
        world().Destroy(gameObject());
        return;
    }
    if (!cachedInstance.Get()) {
        cachedInstance = this;
        world().DontDestroyOnLoad(gameObject());
    }
}

void JoysticksUIController::ApplyLayout() {
    TouchLayout layout = ControlSettings::Touch();
    constexpr float Aspect = static_cast<float>(engine::UiElement::ViewWidth) / engine::UiElement::ViewHeight;
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* control = root->GetChild(i)->gameObject();
        auto* touch = control->GetComponent<engine::TouchControl>();
        if (!touch) continue;
        // Only the first call for a name stores the place; later calls get that stored one back.
        // Scaling and mirroring so start from the template each frame and do not compound.
        // Children with the same name would share one place.
        Place base = templatePlaces.try_emplace(control->name, Place{touch->screenPosition, touch->radius}).first->second;
        float scale = static_cast<float>(layout.size) / 100.0f;
        float r = base.radius * scale;
        float x = layout.leftHanded ? 1 - base.position.x : base.position.x;
        // Grown away from the screen's nearest bottom corner, so controls that did not
        // overlap still don't, and each stays whole on the screen.
        engine::Vector2 corner{x < 0.5f ? 0.0f : 1.0f, 1.0f};
        // At size 150, a control at x 0.9, y 0.8 has corner (1, 1) and lands at x 0.85, y 0.7;
        // left-handed, x starts at 0.1 and ends at 0.15.
        engine::Vector2 at{corner.x + (x - corner.x) * scale, corner.y + (base.position.y - corner.y) * scale};
        touch->radius = r;
        // The radius is a fraction of the view's height, so the x limits divide it by Aspect to
        // get a fraction of the width.
        touch->screenPosition = {std::clamp(at.x, r / Aspect, 1 - r / Aspect), std::clamp(at.y, r, 1 - r)};
    }
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    // Added only once the opacity leaves 100; from then on it stays, and a return to 100 sets its
    // alpha to 1.
    if (!group && layout.opacity != 100) group = gameObject()->AddComponent<engine::CanvasGroup>();
    if (group) group->alpha = static_cast<float>(layout.opacity) / 100.0f;
}

void JoysticksUIController::LateUpdate() {
    ApplyLayout();
    const engine::Input& input = engine::Input::Of(world());
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* control = root->GetChild(i)->gameObject();
        auto* touch = control->GetComponent<engine::TouchControl>();
        auto* image = control->GetComponent<engine::UiImage>();
        if (!touch || !image) continue;
        // The touch area is in viewport fractions and heights; the picture in view pixels.
        float diameter = 2 * touch->radius * engine::UiElement::ViewHeight;
        image->anchor = touch->screenPosition;
        image->pivot = {0.5f, 0.5f};
        image->offset = {};
        image->size = {diameter, diameter};
        std::string key = engine::TouchControl::Key(control->name);
        if (dynamic_cast<engine::TouchJoystick*>(touch)) {
            engine::Transform* t = control->transform();
            if (t->childCount() == 0) continue;
            auto* knob = t->GetChild(0)->gameObject()->GetComponent<engine::UiImage>();
            if (!knob) continue;
            // With a diameter of 200 pixels, a full push moves the knob 50, half the stick's
            // radius.
            float reach = KnobTravel * diameter / 2;
            knob->anchor = touch->screenPosition;
            knob->pivot = {0.5f, 0.5f};
            knob->size = {diameter * 0.42f, diameter * 0.42f};
            // Up on the stick is up on the screen, where y grows downwards.
            knob->offset = {input.GetAxis(key + ".Horizontal") * reach, -input.GetAxis(key + ".Vertical") * reach};
        } else {
            // A button's label rides on it, wherever the layout puts it.
            for (engine::UiText* label : control->GetComponentsInChildren<engine::UiText>(true)) label->anchor = touch->screenPosition;
            bool held = input.GetButton(key);
            image->color = held ? engine::Color{1, 0.95f, 0.7f, 1} : engine::Color{1, 1, 1, 0.8f};
        }
    }
}

}  // namespace game
