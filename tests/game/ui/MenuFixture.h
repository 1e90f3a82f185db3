#pragma once
// The game from its main menu, driven as a player drives it: keys, a controller's buttons or
// the mouse, through the input layer and the screens' event system.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiButton.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/ui/MainScreen.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/ScreenInGameController.h"
#include "game/ui/SlotsScreen.h"

namespace menu_testing {

enum class Device { Keyboard, Controller, Mouse };

inline const char* DeviceName(Device d) {
    return d == Device::Keyboard ? "Keyboard" : d == Device::Controller ? "Controller" : "Mouse";
}

struct Menu : scene_testing::Loader {
    // A saved game in a slot, as a finished session leaves it.
    void SaveGame(game::SlotId slot, game::SceneId scene, float seconds = 0, int deaths = 0) {
        game::GameData d;
        d.currentSceneId = scene;
        d.timePlaying = seconds;
        d.deathsNumber = deaths;
        game::SaveSystem::instance()->SaveGameData(slot, d);
        game::SaveSystem::instance()->SaveDeathsNumber(slot, deaths);
    }
    void OpenMenu() { Load(game::SceneId::MainScreen, 3); }

    engine::UiButton* Button(const std::string& name) {
        for (engine::UiButton* b : w.world().ObjectsOfType<engine::UiButton>())
            if (b->gameObject()->name == name) return b;
        return nullptr;
    }
    engine::UiButton* Focused() {
        auto* events = w.world().FindObjectOfType<engine::EventSystem>();
        return events ? events->Focused() : nullptr;
    }
    void Tap(Device d, const std::string& key) {
        engine::Input& in = w.Input();
        if (d == Device::Keyboard) in.KeyEvent(key, true);
        else in.PadButtonEvent(key, true);
        w.StepFrames(1);
        if (d == Device::Keyboard) in.KeyEvent(key, false);
        else in.PadButtonEvent(key, false);
        w.StepFrames(1);
    }
    // Presses the named button as the device would: the keys move the focus to it and submit;
    // the mouse clicks its centre. False when it could not be reached.
    bool Press(Device d, const std::string& name) {
        engine::UiButton* target = Button(name);
        if (!target || !target->CanPress()) return false;
        if (d == Device::Mouse) {
            engine::Vector2 c = target->ScreenRect().Center();
            engine::Vector2 at{c.x / engine::UiElement::ViewWidth, c.y / engine::UiElement::ViewHeight};
            w.Input().PointerEvent(-1, at, true);
            w.StepFrames(2);
            w.Input().PointerEvent(-1, at, false);
            w.StepFrames(2);
            return true;
        }
        const char* moves[] = {"dpdown", "dpright", "dpup", "dpleft"};
        const char* keys[] = {"Down", "Right", "Up", "Left"};
        for (int round = 0; round < 4 && Focused() != target; ++round)
            for (int i = 0; i < 6 && Focused() != target; ++i) Tap(d, d == Device::Keyboard ? keys[round] : moves[round]);
        if (Focused() != target) return false;
        Tap(d, d == Device::Keyboard ? "Return" : "a");
        return true;
    }
    // Moves the focus to the button the shortest way on screen, a step at a time: `move` gets
    // "up", "down", "left" or "right" and makes the device press it. False when it can't.
    template <typename Move>
    bool Navigate(engine::UiButton* target, Move move) {
        if (!target) return false;
        engine::Vector2 to = target->ScreenRect().Center();
        for (int i = 0; i < 30 && Focused() != target; ++i) {
            engine::Vector2 at = Focused() ? Focused()->ScreenRect().Center() : engine::Vector2{-1, -1};
            move(!Focused() ? "down" : at.y < to.y - 1 ? "down" : at.y > to.y + 1 ? "up" : at.x < to.x ? "right" : "left");
        }
        return Focused() == target;
    }
    // Escape on the keyboard, Start on a controller, the HUD's pause button for the mouse.
    void Pause(Device d) {
        if (d == Device::Keyboard) return Tap(d, "Escape");
        if (d == Device::Controller) return Tap(d, "start");
        auto* hud = game::ScreenInGameController::Existing();
        ASSERT_TRUE(hud && hud->pauseButton);
        engine::Vector2 c = hud->pauseButton.Get()->ScreenRect().Center();
        engine::Vector2 at{c.x / engine::UiElement::ViewWidth, c.y / engine::UiElement::ViewHeight};
        w.Input().PointerEvent(-1, at, true);
        w.StepFrames(2);
        w.Input().PointerEvent(-1, at, false);
        w.StepFrames(2);
    }
    bool InPlayOn(const std::string& scene) {
        // The overlay gone: the load has run to its end.
        return StepUntil([&] {
            return Active() == scene && Hero() && Hero()->isControlable && gm->InGame() &&
                   !w.world().FindObjectOfType<game::LoadingScreen>();
        }, 20);
    }
};

}  // namespace menu_testing
