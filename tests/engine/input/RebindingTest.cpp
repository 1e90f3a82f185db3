/*
 * Checks how key bindings change: Rebind puts a key into one slot of an action, and whichever
 * action held that key gets the displaced one in exchange. Most tests start from
 * InputBindings::Defaults(), change the copy and compare key lists, the returned RebindResult or
 * the JSON with what is expected. One test drives a TestWorld instead, so that rebinding is seen
 * through key events and stepped frames. The menus' Submit and Cancel stand apart from the
 * player's actions: Rebind refuses them, and JSON may add to their keys but not drop the kept
 * ones.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/input/Input.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {
using Keys = std::vector<std::string>;
// A direction of 0 means a button; -1 and +1 pick the negative and positive half of an axis, so
// Left and Right are two targets within one "Horizontal" binding.
const BindingTarget Jump{"Jump"}, Attack{"Attack"}, Pause{"Pause"}, Left{"Horizontal", -1}, Right{"Horizontal", +1};

Keys KeysOf(const InputBindings& b, const BindingTarget& t) {
    if (t.direction == 0) return b.buttons.at(t.action);
    const AxisBinding& a = b.axes.at(t.action);
    return t.direction < 0 ? a.negative : a.positive;
}
}  // namespace

TEST(Rebinding, AKeyBoundElsewhereIsSwappedNotDoubled) {
    struct Case {
        const char* name;
        BindingTarget target;
        BindingSlot slot;
        std::string key;
        Keys targetAfter;
        std::optional<BindingTarget> other;
        Keys otherAfter;
        std::string otherGot;
    };
    // Lists run primary, secondary, controller button. In the first row Jump starts as Space, Z,
    // pad:a and takes X; Attack held X as its primary, so Space lands in that same place. In the
    // fourth row "space" is matched whatever its case and stored as "Space", and the action
    // swapped with is Jump itself. An empty last field means the other action got nothing back.
    const Case cases[] = {
        {"another action's key", Jump, BindingSlot::Primary, "X", {"X", "Z", "pad:a"}, Attack, {"Space", "Left Ctrl", "pad:x"}, "Space"},
        {"across an axis", Left, BindingSlot::Secondary, "D", {"Left", "D", "pad:dpleft"}, Right, {"Right", "A", "pad:dpright"}, "A"},
        {"a controller button", Jump, BindingSlot::Pad, "pad:x", {"Space", "Z", "pad:x"}, Attack, {"X", "Left Ctrl", "pad:a"}, "pad:a"},
        {"its own other slot", Jump, BindingSlot::Secondary, "space", {"Z", "Space", "pad:a"}, Jump, {"Z", "Space", "pad:a"}, "Z"},
        // Pause's B is beyond its slots: it is only taken away.
        {"an extra button", Jump, BindingSlot::Pad, "pad:b", {"Space", "Z", "pad:b"}, Pause, {"Escape", "pad:start"}, ""},
        {"a free key", Jump, BindingSlot::Primary, "Return", {"Return", "Z", "pad:a"}, std::nullopt, {}, ""},
        // The slot it comes from was empty: the other action keeps its secondary as its first key.
        {"into an empty slot", Pause, BindingSlot::Secondary, "Z", {"Escape", "Z", "pad:start", "pad:b"}, Jump, {"Space", "pad:a"}, ""},
    };
    for (const Case& c : cases) {
        // Fresh defaults for each row, so one swap cannot change what the next row starts from.
        InputBindings b = InputBindings::Defaults();
        RebindResult r = b.Rebind(c.target, c.slot, c.key);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
        EXPECT_EQ(KeysOf(b, c.target), c.targetAfter) << c.name;
        EXPECT_EQ(r.swappedWith, c.other) << c.name;
        if (c.other) {
            EXPECT_EQ(KeysOf(b, *c.other), c.otherAfter) << c.name;
            EXPECT_EQ(r.swappedKey, c.otherGot) << c.name;
        }
        // Submit shares keys with the player's actions: Return counts as free for Jump although
        // Submit holds it, and neither binding disturbs the other.
        EXPECT_EQ(b.buttons["Submit"], InputBindings::Defaults().buttons["Submit"]) << c.name;
    }
}

TEST(Rebinding, WhatCannotBeBoundChangesNothing) {
    // The last string is a piece the error must contain: the kind of device the slot takes, the
    // unknown key, or the action that may not be rebound.
    const std::tuple<BindingTarget, BindingSlot, std::string, std::string> cases[] = {
        {Jump, BindingSlot::Pad, "Space", "controller"},
        {Jump, BindingSlot::Primary, "pad:a", "keyboard"},
        {Jump, BindingSlot::Primary, "NoSuchKey", "NoSuchKey"},
        {BindingTarget{"Submit"}, BindingSlot::Primary, "K", "Submit"},
        {BindingTarget{"Cancel"}, BindingSlot::Pad, "pad:y", "Cancel"},
    };
    for (const auto& [target, slot, key, said] : cases) {
        InputBindings b = InputBindings::Defaults();
        RebindResult r = b.Rebind(target, slot, key);
        EXPECT_FALSE(r.ok) << key;
        EXPECT_NE(r.error.find(said), std::string::npos) << r.error;
        EXPECT_EQ(b.ToJson(), InputBindings::Defaults().ToJson()) << key;
        // The JSON leaves out buttons that are not the player's actions, so the map is compared as
        // well.
        EXPECT_EQ(b.buttons, InputBindings::Defaults().buttons) << key;
    }
}

// However the player rebinds, no key ends up on two actions and the menus keep Submit and
// Cancel; reset brings back what shipped.
TEST(Rebinding, ManyRebindingsNeverDoubleAKeyNorTakeTheMenusKeys) {
    InputBindings b = InputBindings::Defaults();
    // C is in neither pool below, so no rebinding can take it away.
    b.buttons["DebugSwing"] = {"C"};
    const Keys keys = {"Space", "Z", "X", "Left Ctrl", "Escape", "Return", "Left", "Right", "Up", "Down", "A", "D", "W", "S", "K"};
    const Keys pads = {"pad:a", "pad:b", "pad:x", "pad:y", "pad:start", "pad:dpup", "pad:dpdown", "pad:dpleft", "pad:dpright"};
    // A fixed seed gives the same sequence on every run, so a failure at step i can be repeated.
    std::mt19937 rng(7);
    const auto& actions = InputBindings::Actions();
    for (int i = 0; i < 2000; ++i) {
        const BindingTarget& t = actions[rng() % actions.size()];
        auto slot = static_cast<BindingSlot>(rng() % 3);
        // A slot refuses keys of the other device, so the pool must match the slot or the
        // assertion below would fail.
        const Keys& pool = slot == BindingSlot::Pad ? pads : keys;
        ASSERT_TRUE(b.Rebind(t, slot, pool[rng() % pool.size()]).ok);
        // Rebuilt after each rebinding: emplace fails on a key already seen, whether on another
        // action or twice on the same one. Submit and Cancel are left out, as they may share keys.
        std::map<std::string, std::string> owner;
        for (const BindingTarget& a : actions)
            for (const std::string& k : KeysOf(b, a))
                ASSERT_TRUE(owner.emplace(k, a.Id()).second) << k << " on " << owner[k] << " and " << a.Id() << " after " << i;
    }
    for (const char* menu : {"Submit", "Cancel"})
        for (const std::string& kept : InputBindings::KeptKeys(menu))
            EXPECT_NE(std::find(b.buttons[menu].begin(), b.buttons[menu].end(), kept), b.buttons[menu].end()) << menu;
    b.ResetToDefaults();
    EXPECT_EQ(b.ToJson(), InputBindings::Defaults().ToJson());
    EXPECT_EQ(b.buttons["DebugSwing"], Keys{"C"}) << "keys that are not the player's actions stay";
}

TEST(Rebinding, BothKeysOfAnActionWorkAndTheOldOneNoLonger) {
    TestWorld w;
    // A reference, so the rebindings reach the input that the world is using.
    InputBindings& b = w.Input().bindings();
    ASSERT_TRUE(b.Rebind(Jump, BindingSlot::Primary, "J").ok);
    ASSERT_TRUE(b.Rebind(Jump, BindingSlot::Secondary, "K").ok);
    ASSERT_TRUE(b.Rebind(Right, BindingSlot::Secondary, "L").ok);
    for (const char* key : {"J", "K", "Space", "Z"}) {
        w.Input().KeyEvent(key, true);
        w.StepFrames(1);
        // J and K replaced Space and Z, so the old keys must still register as pressed but no
        // longer trigger Jump.
        bool bound = std::string(key) == "J" || std::string(key) == "K";
        EXPECT_EQ(w.Input().GetButtonDown("Jump"), bound) << key;
        EXPECT_EQ(w.Input().keysPressed(), std::set<std::string>{key});
        w.Input().KeyEvent(key, false);
        // A frame with the key up lets the next key count as a new press and leaves it alone in
        // keysPressed.
        w.StepFrames(1);
    }
    for (const char* key : {"Right", "L"}) {
        w.Input().KeyEvent(key, true);
        w.StepFrames(1);
        EXPECT_FLOAT_EQ(w.Input().GetAxis("Horizontal"), 1) << key;
        w.Input().KeyEvent(key, false);
    }
}

TEST(Rebinding, TheActionsGoThroughJsonAndAFileCannotTakeTheMenusKeys) {
    InputBindings b = InputBindings::Defaults();
    b.Rebind(Jump, BindingSlot::Primary, "J");
    b.Rebind(Left, BindingSlot::Pad, "pad:leftshoulder");
    b.Rebind(Pause, BindingSlot::Secondary, "P");
    // Starts from the defaults, so the three changes can only have come from the JSON.
    InputBindings read = InputBindings::Defaults();
    std::vector<std::string> errors;
    ASSERT_TRUE(read.FromJson(b.ToJson(), "settings.json: controls", &errors)) << errors.front();
    EXPECT_EQ(read.ToJson(), b.ToJson());
    EXPECT_EQ(read.axes["Horizontal"].analog, "pad:leftx") << "the stick is not the player's to lose";

    const std::pair<const char*, const char*> refused[] = {
        {R"({"buttons": {"Submit": ["K", "pad:a"]}})", "buttons.Submit: the menus' Submit always keeps Return"},
        {R"({"buttons": {"Cancel": []}})", "buttons.Cancel: the menus' Cancel always keeps Escape, pad:b"},
    };
    for (const auto& [text, said] : refused) {
        // Emptied for each row, so the count below covers this row's errors alone.
        errors.clear();
        EXPECT_FALSE(read.FromJson(Json::parse(text), "settings.json: controls", &errors)) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find(said), std::string::npos) << errors[0];
        // The same object is used for both rows, so a refused text must leave no trace in it.
        EXPECT_EQ(read.buttons["Submit"], InputBindings::Defaults().buttons["Submit"]);
        EXPECT_EQ(read.buttons["Cancel"], InputBindings::Defaults().buttons["Cancel"]);
    }
    // More keys for the menus are fine as long as the kept ones stay.
    errors.clear();
    EXPECT_TRUE(read.FromJson(Json::parse(R"({"buttons": {"Submit": ["Return", "pad:a", "K"]}})"), "x", &errors));
}
