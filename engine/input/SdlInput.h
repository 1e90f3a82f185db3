#pragma once
// The platform's events: closing the window asks the application to quit, F11 and Alt+Enter
// toggle fullscreen, and the rest becomes input, Escape included (the game pauses or goes
// back on it): keys by name, game controllers (buttons, the left stick and the d-pad), and
// the mouse and touches as pointers for the touch kit, in the coordinates of the window's view.
namespace engine {

class Input;
class Window;

class SdlInput {
public:
    // Opens the controllers already plugged in; later ones open as they arrive. Starts the
    // controller subsystem when nothing has (a headless run); false when it cannot.
    static bool OpenControllers();
    // Handles every pending event. Without a window, pointers are in the coordinates of the
    // window the event came from.
    static void PumpEvents(Input& input, Window* window);
};

}  // namespace engine
