/*
 * Checks that the "controls" member of the game settings turns into key bindings and a touch
 * layout, and that both survive being written back. ApplyTo reads the member into a bindings
 * object and collects errors, Store writes bindings to it, and SetTouch and Touch handle the
 * layout beside them. All of this state is global, so each test first makes a FreshSettings.
 */
#include <gtest/gtest.h>

#include "game/core/GameSettings.h"
#include "game/ui/ControlSettings.h"

using game::ControlSettings;
using game::GameSettings;
using game::TouchLayout;

namespace {
// Clears the settings on both sides of a test. The destructor also turns KeepsBindings back on,
// and does so even when an ASSERT leaves the test early.
struct FreshSettings {
    FreshSettings() { GameSettings::Current() = {}; }
    ~FreshSettings() {
        GameSettings::Current() = {};
        ControlSettings::KeepsBindings() = true;
    }
};
}  // namespace

// A hand-edited "controls": what is good is taken, each bad entry is named with its field and
// falls back alone.
TEST(ControlSettings, ABadEntryIsNamedAndFallsBackAlone) {
    FreshSettings fresh;
    GameSettings::Current().controls = engine::Json::parse(R"({
        "buttons": {"Jump": ["J"], "Attack": ["NoSuchKey"]},
        "touch": {"size": 80, "opacity": 50, "leftHanded": "yes"}})");
    engine::InputBindings b = engine::InputBindings::Defaults();
    std::vector<std::string> errors;
    ControlSettings::ApplyTo(b, &errors);
    // The entry replaces Jump's whole list rather than adding to it: only "J" is left.
    EXPECT_EQ(b.buttons["Jump"], std::vector<std::string>{"J"});
    EXPECT_EQ(b.buttons["Attack"], engine::InputBindings::Defaults().buttons["Attack"]);
    // Size 80 is refused and becomes 100, "yes" is not a boolean and becomes false, yet the 50
    // between them is kept.
    EXPECT_EQ(ControlSettings::Touch(), (TouchLayout{.size = 100, .opacity = 50, .leftHanded = false}));
    std::string all;
    for (const std::string& e : errors) all += e + "\n";
    // Exactly three: Jump and the opacity must raise no error.
    ASSERT_EQ(errors.size(), 3u) << all;
    for (const char* field : {"settings.json: controls: buttons.Attack", "controls.touch.size: 80",
                              "controls.touch.leftHanded: \"yes\""})
        EXPECT_NE(all.find(field), std::string::npos) << field << " in\n" << all;
}

// The bindings and the touch layout share the member without losing each other; a run under a
// --bindings file keeps none of its bindings.
TEST(ControlSettings, BindingsAndTouchLayoutAreKeptTogether) {
    FreshSettings fresh;
    // The layout goes in before the bindings, so a Store that rewrote the whole member would lose
    // it.
    ControlSettings::SetTouch({.size = 125, .opacity = 75, .leftHanded = true});
    engine::InputBindings b = engine::InputBindings::Defaults();
    b.Rebind({"Jump"}, engine::BindingSlot::Primary, "J");
    ControlSettings::Store(b);
    EXPECT_EQ(ControlSettings::Touch(), (TouchLayout{.size = 125, .opacity = 75, .leftHanded = true}));
    // Starting from the defaults again, J can only have come from the settings.
    engine::InputBindings read = engine::InputBindings::Defaults();
    std::vector<std::string> errors;
    ControlSettings::ApplyTo(read, &errors);
    // front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(read.KeyIn({"Jump"}, engine::BindingSlot::Primary), "J");

    // With the flag off, storing K must change nothing: reading back still gives the J stored
    // above.
    ControlSettings::KeepsBindings() = false;
    b.Rebind({"Jump"}, engine::BindingSlot::Primary, "K");
    ControlSettings::Store(b);
    read = engine::InputBindings::Defaults();
    ControlSettings::ApplyTo(read, &errors);
    EXPECT_EQ(read.KeyIn({"Jump"}, engine::BindingSlot::Primary), "J");
}
