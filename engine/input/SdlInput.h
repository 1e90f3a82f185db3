#pragma once
// Turns the platform's events into input: keys by name, game controllers (buttons, the
// left stick and the d-pad), and the mouse and touches as pointers for the touch kit.
union SDL_Event;

namespace engine {

class Input;

class SdlInput {
public:
    // Opens the controllers already plugged in; later ones open as they arrive.
    static void OpenControllers();
    static void Feed(Input& input, const SDL_Event& event, int windowWidth, int windowHeight);
};

}  // namespace engine
