// A real controller as SDL sees one: a virtual joystick, opened as a game controller by the
// game's own input layer and read through its event pump, drives the menus and rebinds.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/SdlInput.h"
#include "game/core/GameSettings.h"
#include "game/ui/ControlsScreen.h"
#include "game/ui/MenuFixture.h"
#include "game/ui/OptionsScreen.h"

using engine::BindingSlot;
using menu_testing::Menu;

namespace {
class VirtualPad {
public:
    VirtualPad() {
        // The game starts the controller subsystem itself when nothing else has (headless).
        started_ = engine::SdlInput::OpenControllers();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Nightspire test pad";
        index_ = started_ ? SDL_JoystickAttachVirtualEx(&desc) : -1;
        id_ = index_ >= 0 ? SDL_JoystickGetDeviceInstanceID(index_) : -1;
    }
    ~VirtualPad() {
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    bool started() const { return started_ && index_ >= 0; }
    // What the game opened when its pump saw the controller arrive.
    SDL_GameController* opened() const { return SDL_GameControllerFromInstanceID(id_); }
    void Set(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id_), b, down ? 1 : 0);
    }

private:
    bool started_ = false;
    int index_ = -1;
    SDL_JoystickID id_ = -1;
};

struct PadMenu : Menu {
    VirtualPad pad;
    PadMenu() { game::GameSettings::Current() = {}; }
    ~PadMenu() { game::GameSettings::Current() = {}; }
    // A frame as the game runs one: the platform's events into the input, then the world.
    void Frame() {
        engine::SdlInput::PumpEvents(w.Input(), nullptr);
        w.StepFrames(1);
    }
    void Tap(SDL_GameControllerButton b) {
        pad.Set(b, true);
        Frame();
        pad.Set(b, false);
        Frame();
    }
    void Move(const std::string& dir) {
        Tap(dir == "up"     ? SDL_CONTROLLER_BUTTON_DPAD_UP
            : dir == "down" ? SDL_CONTROLLER_BUTTON_DPAD_DOWN
            : dir == "left" ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                            : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
    bool PressWithPad(engine::UiButton* target) {
        if (!Navigate(target, [&](const std::string& dir) { Move(dir); })) return false;
        Tap(SDL_CONTROLLER_BUTTON_A);
        return true;
    }
};
}  // namespace

TEST(VirtualController, DrivesTheMenusAndRebindsAButton) {
    PadMenu m;
    ASSERT_TRUE(m.pad.started()) << SDL_GetError();
    m.OpenMenu();
    m.Frame();
    ASSERT_NE(m.pad.opened(), nullptr) << "the game's pump opens a controller as it arrives";

    ASSERT_TRUE(m.PressWithPad(m.Button("OptionsButton")));
    ASSERT_NE(game::OptionsScreen::Live(), nullptr);
    ASSERT_TRUE(m.PressWithPad(m.Button("Controls")));
    game::ControlsScreen* controls = game::ControlsScreen::Live();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(engine::Input::Of(m.w.world()).lastDevice(), engine::InputDevice::Controller);

    // Jump's controller button becomes Y, which no action had: nothing swaps.
    ASSERT_TRUE(m.PressWithPad(controls->Cell(0, BindingSlot::Pad)));
    ASSERT_TRUE(controls->listening());
    m.Tap(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_FALSE(controls->listening());
    engine::InputBindings& b = m.w.Input().bindings();
    EXPECT_EQ(b.KeyIn({"Jump"}, BindingSlot::Pad), "pad:y");
    EXPECT_EQ(controls->message.Get()->text, "Jump: Y.");
    // The power-up's X then takes Jump's Y: a swap.
    ASSERT_TRUE(m.PressWithPad(controls->Cell(1, BindingSlot::Pad)));
    m.Tap(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(b.KeyIn({"Attack"}, BindingSlot::Pad), "pad:y");
    EXPECT_EQ(b.KeyIn({"Jump"}, BindingSlot::Pad), "pad:x");
    EXPECT_EQ(controls->message.Get()->text, "Y was on Jump: Jump has X now.");

    // B backs out of both screens to the main menu, which answers A again.
    m.Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(game::ControlsScreen::Live(), nullptr);
    m.Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(game::OptionsScreen::Live(), nullptr);
    ASSERT_TRUE(m.PressWithPad(m.Button("OptionsButton")));
    EXPECT_NE(game::OptionsScreen::Live(), nullptr);
}
