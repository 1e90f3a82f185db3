/*
 * Turns SDL's event queue into calls on Input. PumpEvents drains the queue, handles quitting and
 * the fullscreen keys itself, and passes the other events to Feed, which translates each kind into
 * a key, controller, pointer or focus call. OpenControllers opens the controllers already plugged
 * in, because SDL sends button and axis events only for opened ones; Feed opens and closes those
 * that come and go later.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Window.h"

namespace engine {

namespace {
// Finger ids are masked to 31 bits below and so are never negative, which keeps them apart from
// this one.
constexpr int MousePointer = -1;

// A point of the event's window (in its own units) in viewport coordinates of the view.
Vector2 ToView(Window* window, Uint32 windowId, float x, float y) {
    int w = 0, h = 0;
    if (SDL_Window* sdl = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(sdl, &w, &h);
    // Mouse positions become fractions of the window: x = 320 in a window 1280 wide gives 0.25. An
    // unknown window leaves the size at 0 and yields 0 rather than a division by zero.
    Vector2 f{w > 0 ? x / static_cast<float>(w) : 0.0f, h > 0 ? y / static_cast<float>(h) : 0.0f};
    return window ? window->WindowToView(f) : f;
}

void Feed(Input& input, Window* window, const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held; only the first one is a press.
            if (e.key.repeat) break;
            input.KeyEvent(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        // `which` is a device index when a controller is added but an instance id when it is
        // removed, hence the different lookups.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which)) SDL_GameControllerClose(c);
            break;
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
            // SDL also makes mouse events out of touches. Skipping those keeps one finger from
            // counting as two pointers.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerEvent(MousePointer,
                                   ToView(window, e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                                   true);
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so a hovering mouse is no
            // pointer.
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                input.PointerEvent(MousePointer,
                                   ToView(window, e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                                   true);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerEvent(MousePointer, {}, false);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: {
            // Fingers come as fractions of the window already.
            Vector2 f{e.tfinger.x, e.tfinger.y};
            input.PointerEvent(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), window ? window->WindowToView(f) : f, true);
            break;
        }
        // The mask must match the one used for down and motion, or the release would name a
        // different pointer.
        case SDL_FINGERUP: input.PointerEvent(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), {}, false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.ReleaseAll();  // no key stays stuck
                input.WindowFocusEvent(false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                input.WindowFocusEvent(true);
            }
            break;
        default: break;
    }
}
}  // namespace

bool SdlInput::OpenControllers() {
    // A headless run has no video to bring the controllers up with it; they need only this.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        // Lets controllers report without a focused window, which a headless run does not have.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    }
    // Joysticks that SDL has no controller mapping for are passed over. Finding none still counts
    // as success.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
    return true;
}

void SdlInput::PumpEvents(Input& input, Window* window) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Only closing the window ends the program here; Escape is the game's (pause, back).
        if (e.type == SDL_QUIT) Application::Quit();
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
            if (e.key.keysym.sym == SDLK_F11 || altEnter) {
                if (window) window->ToggleFullscreen();
                // Keeps the press from the game: Return is bound to Submit, so Alt+Enter would
                // otherwise also confirm a menu. Repeats of the held key do reach Feed, which
                // drops them.
                continue;
            }
        }
        Feed(input, window, e);
    }
}

}  // namespace engine
