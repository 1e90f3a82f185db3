// The control hints: the menus' footer and the signs of Floor1 name the keys or buttons of the
// device used last, follow rebinding, and change as the player switches devices.
#include <gtest/gtest.h>

#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "game/ui/ControlHint.h"
#include "game/ui/MenuFixture.h"

using engine::InputDevice;
using menu_testing::Device;
using menu_testing::Menu;

TEST(ControlHint, NamesTheKeysOfTheDeviceAndFollowsRebinding) {
    // Jump alone is moved, once for the keyboard and once for the pad. Cases with rebind false get
    // fresh defaults instead, so the same term is seen both ways: Hint.Walk on the keyboard ends
    // in "Space Jump" or in "J Jump".
    engine::InputBindings rebound = engine::InputBindings::Defaults();
    rebound.Rebind({"Jump"}, engine::BindingSlot::Primary, "J");
    rebound.Rebind({"Jump"}, engine::BindingSlot::Pad, "pad:y");
    struct Case {
        const char* language;
        const char* term;
        InputDevice device;
        bool rebind;
        // Compared in full, so the two spaces on each side of the dot count too.
        std::string shown;
    };
    const Case cases[] = {
        {"English", "Hint.Menu", InputDevice::Keyboard, false, "Enter Select  ·  Esc Back"},
        {"English", "Hint.Menu", InputDevice::Controller, false, "A Select  ·  B Back"},
        {"English", "Hint.Menu", InputDevice::Touch, false, "Tap to select"},
        {"Spanish", "Hint.Menu", InputDevice::Keyboard, false, "Intro Elegir  ·  Esc Volver"},
        {"English", "Hint.Walk", InputDevice::Keyboard, false, "Left Right Walk  ·  Space Jump"},
        {"English", "Hint.Walk", InputDevice::Keyboard, true, "Left Right Walk  ·  J Jump"},
        {"English", "Hint.Walk", InputDevice::Controller, true, "D-pad left D-pad right Walk  ·  Y Jump"},
        {"Spanish", "Hint.Climb", InputDevice::Controller, false, "Cruceta arr. Cruceta ab. Subir por una escalera"},
    };
    for (const Case& c : cases) {
        // Compose takes no language: it uses the global one, so each case sets its own first.
        engine::Localization::SetLanguage(c.language);
        EXPECT_EQ(game::ControlHint::Compose(c.term, c.rebind ? rebound : engine::InputBindings::Defaults(), c.device), c.shown)
            << c.term << " in " << c.language;
    }
    // The language outlives the test; without this, later tests would run in Spanish, the last
    // case's language.
    engine::Localization::Reset();
}

TEST(ControlHint, TheFooterAndTheSignsChangeWhenThePlayerSwitchesDevice) {
    Menu m;
    m.OpenMenu();
    // The footers, or the signs (each its own world-space canvas).
    auto texts = [&](bool signs = false) {
        // A hint counts as a sign when its own object carries a Canvas; a footer has none there.
        // Hidden texts are left out, and each hint needs a UiText on the same object, as it is
        // used without a null check.
        std::vector<std::string> out;
        for (game::ControlHint* h : m.w.world().ObjectsOfType<game::ControlHint>())
            if (auto* text = h->gameObject()->GetComponent<engine::UiText>();
                text->Visible() && (h->gameObject()->GetComponent<engine::Canvas>() != nullptr) == signs)
                out.push_back(text->text);
        return out;
    };
    ASSERT_EQ(texts(), std::vector<std::string>{"Enter Select  ·  Esc Back"});
    // Any input from a device makes it the last used, so a direction is enough; nothing has to be
    // chosen.
    m.Tap(Device::Controller, "dpdown");
    EXPECT_EQ(texts(), std::vector<std::string>{"A Select  ·  B Back"});
    m.Tap(Device::Keyboard, "Down");
    EXPECT_EQ(texts(), std::vector<std::string>{"Enter Select  ·  Esc Back"});

    // The signs of the first rooms, on the wall as the hero arrives.
    m.Load(game::SceneId::Floor1);
    ASSERT_TRUE(m.InPlayOn("Floor1"));
    // The last tap was on the keyboard, so the signs must start with its key names.
    std::vector<std::string> keyboard = texts(true);
    ASSERT_EQ(keyboard.size(), 3u);
    EXPECT_NE(std::find(keyboard.begin(), keyboard.end(), "Left Right Walk  ·  Space Jump"), keyboard.end());
    // A stick push must switch the device just as a button does; the frame gives the signs time to
    // change.
    m.w.Input().PadAxisEvent("leftx", 0.8f);
    m.w.StepFrames(1);
    std::vector<std::string> pad = texts(true);
    EXPECT_NE(std::find(pad.begin(), pad.end(), "D-pad left D-pad right Walk  ·  A Jump"), pad.end());
    // Every sign has to change, not only the Walk one. Pairing by index relies on both walks
    // listing the same signs in the same order.
    for (std::size_t i = 0; i < pad.size(); ++i) EXPECT_NE(pad[i], keyboard[i]);
}
