/*
 * Adds the joystick, the button and the kit's root component to the given registry.
 */
#include "engine/content/EngineTypes.h"
#include "engine/input/TouchControl.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Add<TouchJoystick>();
    registry.Add<TouchButton>();
    registry.Add<TouchInputKit>();
}

}  // namespace engine
