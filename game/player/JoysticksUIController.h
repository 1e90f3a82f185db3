#pragma once
// The root of the on-screen touch controls ("UI/Screens/Joysticks"): its joystick "DPad" and
// buttons "Jump" and "PowerUp" are read by the hero on touch platforms.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class JoysticksUIController : public engine::Component {
public:
    static constexpr const char* ResourcePath = "UI/Screens/Joysticks";
    static JoysticksUIController* instance();

    void Awake() override;
    // The controls are shown by existing.
    void ShowControls() {}

private:
    static engine::Ref<JoysticksUIController> cachedInstance;
};

}  // namespace game
