#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

namespace {
constexpr int MousePointer = -1;
}

void SdlInput::OpenControllers() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
}

void SdlInput::Feed(Input& input, const SDL_Event& e, int w, int h) {
    auto viewport = [&](float x, float y) {
        return Vector2{w > 0 ? x / static_cast<float>(w) : 0.0f, h > 0 ? y / static_cast<float>(h) : 0.0f};
    };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            input.KeyEvent(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
            if (name) input.PadButtonEvent(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
            if (name) input.PadAxisEvent(name, static_cast<float>(e.caxis.value) / 32767.0f);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerEvent(MousePointer, viewport(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), true);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                input.PointerEvent(MousePointer, viewport(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), true);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerEvent(MousePointer, {}, false);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            input.PointerEvent(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), {e.tfinger.x, e.tfinger.y}, true);
            break;
        case SDL_FINGERUP: input.PointerEvent(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), {}, false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();  // no key stays stuck
            break;
        default: break;
    }
}

}  // namespace engine
