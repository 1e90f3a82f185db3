#pragma once
// The root of the on-screen touch controls ("UI/Screens/Joysticks"): its joystick "DPad" and
// buttons "Jump" and "PowerUp" are read by the hero on touch platforms. Each control's picture
// is kept where its touch area is, the stick's knob follows the thumb and a held button lights.
// The player's layout (size, opacity, left-handed) is laid over the template's places.
#include <map>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class JoysticksUIController : public engine::Component {
public:
    static constexpr const char* ResourcePath = "UI/Screens/Joysticks";
    static constexpr float KnobTravel = 0.5f;  // of the stick's radius
    static JoysticksUIController* instance();

    void Awake() override;
    void LateUpdate() override;
    // The controls are shown by existing.
    void ShowControls() {}

private:
    void ApplyLayout();
    struct Place {
        engine::Vector2 position;
        float radius;
    };
    std::map<std::string, Place> templatePlaces;  // by control, as the template put them
    static engine::Ref<JoysticksUIController> cachedInstance;
};

}  // namespace game
