// The controls screen as a player reaches it: main menu, options, controls; rebinding with
// the keyboard, a controller and the mouse, the swap message, the menus' own keys, reset.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/TouchControl.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameSettings.h"
#include "game/player/JoysticksUIController.h"
#include "game/ui/ControlSettings.h"
#include "game/ui/ControlsScreen.h"
#include "game/ui/MenuFixture.h"
#include "game/ui/OptionsScreen.h"

using engine::BindingSlot;
using engine::BindingTarget;
using menu_testing::Device;
using menu_testing::Menu;

namespace {
struct Controls : Menu {
    Controls() { game::GameSettings::Current() = {}; }
    ~Controls() { game::GameSettings::Current() = {}; }
    game::ControlsScreen* Screen() { return game::ControlsScreen::Live(); }
    // Main menu, options, controls, each pressed by the device.
    void Open(Device d) {
        OpenMenu();
        ASSERT_TRUE(Press(d, "OptionsButton"));
        ASSERT_NE(game::OptionsScreen::Live(), nullptr);
        ASSERT_TRUE(Press(d, "Controls"));
        ASSERT_NE(Screen(), nullptr);
    }
    std::string Message() { return Screen()->message.Get()->text; }
    engine::InputBindings& Bindings() { return w.Input().bindings(); }
    // Chooses the cell as the device does: the keys move the focus there and press it; the
    // mouse clicks it.
    void Choose(Device d, std::size_t row, BindingSlot slot) {
        engine::UiButton* cell = Screen()->Cell(row, slot);
        ASSERT_NE(cell, nullptr);
        if (d == Device::Mouse) {
            cell->gameObject()->name = "Chosen";  // for Press, which finds a button by name
            ASSERT_TRUE(Press(d, "Chosen"));
            cell->gameObject()->name = slot == BindingSlot::Pad ? "Pad" : "Key";
            return;
        }
        bool keys = d == Device::Keyboard;
        ASSERT_TRUE(Navigate(cell, [&](const std::string& dir) {
            static const std::map<std::string, std::pair<const char*, const char*>> names = {
                {"up", {"Up", "dpup"}}, {"down", {"Down", "dpdown"}}, {"left", {"Left", "dpleft"}}, {"right", {"Right", "dpright"}}};
            Tap(d, keys ? names.at(dir).first : names.at(dir).second);
        }));
        Tap(d, keys ? "Return" : "a");
    }
};
const BindingTarget Jump{"Jump"}, Attack{"Attack"};
constexpr std::size_t JumpRow = 0, SubmitRow = 7;
}  // namespace

TEST(ControlsScreen, EachDeviceRebindsAndATakenKeyIsSwappedWithAMessage) {
    for (Device d : {Device::Keyboard, Device::Controller, Device::Mouse}) {
        SCOPED_TRACE(menu_testing::DeviceName(d));
        Controls c;
        c.Open(d);
        // The controller binds controller buttons; the keyboard and the mouse pick a key.
        bool pad = d == Device::Controller;
        BindingSlot slot = pad ? BindingSlot::Pad : BindingSlot::Primary;
        c.Choose(d, JumpRow, slot);
        ASSERT_TRUE(c.Screen()->listening());
        EXPECT_EQ(c.Bindings().KeyIn(Jump, slot), pad ? "pad:a" : "Space") << "waiting changes nothing yet";
        c.Tap(pad ? Device::Controller : Device::Keyboard, pad ? "x" : "X");
        EXPECT_FALSE(c.Screen()->listening());
        EXPECT_EQ(c.Bindings().KeyIn(Jump, slot), pad ? "pad:x" : "X");
        EXPECT_EQ(c.Bindings().KeyIn(Attack, slot), pad ? "pad:a" : "Space");
        EXPECT_EQ(c.Message(), pad ? "X was on Power-up / lever: Power-up / lever has A now."
                                   : "X was on Power-up / lever: Power-up / lever has Space now.");
        EXPECT_EQ(c.Focused(), c.Screen()->Cell(JumpRow, slot)) << "the focus stays on the cell that took the key";
        // Back keeps it in the settings and gives the options screen its focus again.
        if (d == Device::Mouse) ASSERT_TRUE(c.Press(d, "BackButton"));
        else c.Tap(d, pad ? "b" : "Escape");
        EXPECT_EQ(c.Screen(), nullptr);
        ASSERT_NE(game::OptionsScreen::Live(), nullptr);
        if (d != Device::Mouse) {
            EXPECT_EQ(c.Focused(), c.Button("Controls"));
        }
        engine::InputBindings kept = engine::InputBindings::Defaults();
        std::vector<std::string> errors;
        ASSERT_TRUE(kept.FromJson(game::GameSettings::Current().controls, "settings", &errors));
        EXPECT_EQ(kept.KeyIn(Jump, slot), pad ? "pad:x" : "X");
    }
}

// Whatever the player binds, Enter and Escape (A and B) still answer in the menus.
TEST(ControlsScreen, TheMenusKeepSubmitAndCancel) {
    Controls c;
    c.Open(Device::Keyboard);
    c.Choose(Device::Keyboard, SubmitRow, BindingSlot::Primary);
    EXPECT_FALSE(c.Screen()->listening());
    EXPECT_EQ(c.Message(), "Menu: select keeps its keys, so the menus always answer.");
    // Enter and Escape become Jump's: they are still the menus' too.
    c.Choose(Device::Keyboard, JumpRow, BindingSlot::Primary);
    c.Tap(Device::Keyboard, "Return");
    c.Choose(Device::Keyboard, JumpRow, BindingSlot::Secondary);
    c.Tap(Device::Keyboard, "Escape");
    ASSERT_NE(c.Screen(), nullptr) << "the Escape that was bound did not also close the screen";
    EXPECT_EQ(c.Bindings().buttons["Jump"], (std::vector<std::string>{"Return", "Escape", "pad:a"}));
    EXPECT_EQ(c.Bindings().KeyIn({"Pause"}, BindingSlot::Primary), "Z") << "Pause got Jump's Z for its Escape";
    c.Tap(Device::Keyboard, "Escape");
    EXPECT_EQ(c.Screen(), nullptr);
    ASSERT_TRUE(c.Press(Device::Keyboard, "Controls")) << "Enter still presses a button";
    ASSERT_NE(c.Screen(), nullptr);
}

TEST(ControlsScreen, AWaitingCellGivesUpAndResetBringsTheDefaultsBack) {
    Controls c;
    c.Open(Device::Keyboard);
    // A press of the other device gives up; so do five seconds of nothing.
    c.Choose(Device::Keyboard, JumpRow, BindingSlot::Primary);
    c.Tap(Device::Controller, "y");
    EXPECT_FALSE(c.Screen()->listening());
    EXPECT_EQ(c.Message(), "Nothing was pressed: Jump keeps its keys.");
    c.Choose(Device::Keyboard, JumpRow, BindingSlot::Pad);
    c.w.StepSeconds(6);
    EXPECT_FALSE(c.Screen()->listening());
    EXPECT_EQ(c.Bindings().ToJson(), engine::InputBindings::Defaults().ToJson());

    c.Choose(Device::Keyboard, JumpRow, BindingSlot::Secondary);
    c.Tap(Device::Keyboard, "K");
    ASSERT_EQ(c.Bindings().KeyIn(Jump, BindingSlot::Secondary), "K");
    ASSERT_TRUE(c.Press(Device::Keyboard, "ResetButton"));
    EXPECT_EQ(c.Bindings().ToJson(), engine::InputBindings::Defaults().ToJson());
    EXPECT_EQ(c.Message(), "Every control is back to its default.");
    EXPECT_EQ(c.Screen()->Cell(JumpRow, BindingSlot::Secondary)->gameObject()->GetComponentInChildren<engine::UiText>()->text, "Z");
}

// On a phone the screen sets the touch controls' layout, and the controls take it at once:
// bigger, mirrored for the left hand, fainter, still whole on the screen and still steering.
TEST(ControlsScreen, OnAPhoneItSetsTheTouchControlsLayout) {
    engine::Application::ForcePlatform(engine::RuntimePlatform::Android);
    Controls c;
    c.Open(Device::Mouse);
    EXPECT_FALSE(c.Screen()->rows.Get()->activeSelf()) << "no keys to bind on a phone";
    for (const char* row : {"size", "size", "leftHanded", "opacity"}) ASSERT_TRUE(c.Press(Device::Mouse, row)) << row;
    EXPECT_EQ(game::ControlSettings::Touch(), (game::TouchLayout{.size = 150, .opacity = 25, .leftHanded = true}));

    auto* kit = game::JoysticksUIController::instance();
    ASSERT_NE(kit, nullptr);
    c.w.StepFrames(1);
    auto* stick = kit->gameObject()->transform()->Find("DPad")->gameObject()->GetComponent<engine::TouchJoystick>();
    EXPECT_FLOAT_EQ(stick->radius, 0.16f * 1.5f);
    // Mirrored from (0.14, 0.78), and half as far again from its corner of the screen.
    EXPECT_FLOAT_EQ(stick->screenPosition.x, 1 - 0.14f * 1.5f);
    EXPECT_FLOAT_EQ(stick->screenPosition.y, 1 - 0.22f * 1.5f);
    // However big, no two controls overlap.
    std::vector<engine::TouchControl*> all = kit->gameObject()->GetComponentsInChildren<engine::TouchControl>();
    ASSERT_EQ(all.size(), 3u);
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            engine::Vector2 d = all[i]->screenPosition - all[j]->screenPosition;
            EXPECT_GT(std::hypot(d.x * 16 / 9, d.y), all[i]->radius + all[j]->radius) << i << " and " << j;
        }
    EXPECT_FLOAT_EQ(kit->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 0.25f);
    // A thumb on the stick's new place steers.
    c.w.Input().PointerEvent(3, {stick->screenPosition.x + 0.1f, stick->screenPosition.y}, true);
    c.w.StepFrames(1);
    EXPECT_GT(c.w.Input().GetAxis("Touch.DPad.Horizontal"), 0.5f);
    c.w.Input().PointerEvent(3, {}, false);
    engine::Application::ForcePlatform(std::nullopt);
}
