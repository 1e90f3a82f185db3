// From the main menu into play and back: what continue does for each number of saved games,
// the slots screen's modes and summaries, the exit dialog, the pause menu, and the whole road
// with each input device alone.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "game/ui/DialogUI.h"
#include "game/ui/MainScreenController.h"
#include "game/ui/SlotItemUI.h"
#include "game/ui/MenuFixture.h"

using game::SceneId;
using game::SlotId;
using menu_testing::Device;
using menu_testing::Menu;

namespace {

// Null once the slots screen is gone, and the tests lean on that: they check for null after a load
// or a step back. Look the screen up again after stepping frames rather than keeping an old
// pointer.
game::SlotsScreen* Slots(Menu& m) { return m.w.world().FindObjectOfType<game::SlotsScreen>(); }
game::MainScreen* MainMenu(Menu& m) { return m.w.world().FindObjectOfType<game::MainScreen>(); }
// Goes through every dialog in the world instead of taking the first one found, because a dialog
// can exist unshown: the main menu's controller keeps a prepared one waiting, and that must not
// pass for a question on screen.
game::DialogUI* ShownDialog(Menu& m) {
    for (game::DialogUI* d : m.w.world().ObjectsOfType<game::DialogUI>())
        if (d->IsShown()) return d;
    return nullptr;
}

}  // namespace

// One table row per count of saved games, each run on a world of its own. ContinueGame is called
// directly, without a device, so only the choice of road is tested: no game hides the button, one
// game loads its floor, two or more open the slots.
TEST(MainScreenContinue, WhatContinueDoesForEachNumberOfSavedGames) {
    struct Case {
        const char* name;
        std::vector<std::pair<SlotId, SceneId>> saved;
        bool continueShown;
        bool opensSlots;        // else straight to a floor
        SceneId expectedFloor;  // where continue lands (or currentLevel with no game)
    };
    // The single game sits in the last slot, so a continue that simply took the first slot would
    // fail. Only that row reads expectedFloor; in the rows that open the slots its value plays no
    // part.
    const Case cases[] = {
        {"none", {}, false, false, SceneId::Floor1},
        {"one, in the last slot", {{SlotId::Slot2, SceneId::Floor3}}, true, false, SceneId::Floor3},
        {"two", {{SlotId::Slot0, SceneId::Floor2}, {SlotId::Slot1, SceneId::Floor3}}, true, true, SceneId::Floor1},
        {"three", {{SlotId::Slot0, SceneId::Floor2}, {SlotId::Slot1, SceneId::Floor3}, {SlotId::Slot2, SceneId::Floor2}},
         true, true, SceneId::Floor1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m;
        for (auto [slot, scene] : c.saved) m.SaveGame(slot, scene, 30);
        m.OpenMenu();
        game::MainScreen* menu = MainMenu(m);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->continueButton.Get()->activeSelf(), c.continueShown);
        if (!c.continueShown) {
            EXPECT_EQ(menu->currentLevel, SceneId::Floor1);
            // With no saved game there is nothing to continue, so the row ends here and
            // ContinueGame isn't called.
            continue;
        }
        menu->ContinueGame();
        // The menu's active flag tells the two roads apart right after the call, before a frame
        // has run: it stays true on the way to the slots and turns false when a floor is loaded.
        if (c.opensSlots) {
            // Still pressable while it fades out.
            EXPECT_TRUE(menu->active);
            m.w.StepSeconds(1.5);
            game::SlotsScreen* slots = Slots(m);
            ASSERT_NE(slots, nullptr);
            EXPECT_FALSE(slots->IsNewGame());
            EXPECT_EQ(slots->slotHeaderText.Get()->text, "Load Game");
        } else {
            EXPECT_FALSE(menu->active);
            // The enumerator's name doubles as the scene's name: SceneId::Floor3 becomes "Floor3",
            // which InPlayOn compares with the active scene. Renaming one without the other makes
            // this wait run out.
            EXPECT_TRUE(m.InPlayOn(std::string(engine::EnumName(c.expectedFloor))));
            EXPECT_EQ(Slots(m), nullptr);
            EXPECT_EQ(game::SaveSystem::currentSlot, c.saved.front().first);
        }
    }
}

TEST(SlotsScreen, SummariesAndModes) {
    Menu m;
    // Slot0 is left without a game on purpose, so one screen shows an empty slot beside two filled
    // ones. The times test the clock: 90 seconds is 01:30, and 3600 seconds is 60:00, since
    // minutes run on past 59 and don't turn into hours.
    m.SaveGame(SlotId::Slot1, SceneId::Floor3, 90, 4);
    m.SaveGame(SlotId::Slot2, SceneId::Floor2, 3600, 0);
    m.OpenMenu();
    MainMenu(m)->ContinueGame();  // two games: the slots in load mode
    m.w.StepSeconds(1.5);
    game::SlotsScreen* slots = Slots(m);
    ASSERT_NE(slots, nullptr);
    ASSERT_EQ(slots->slotsUI.size(), 3u);
    // The order of slotsUI follows the slot ids, so item(1) is the item for Slot1.
    auto item = [&](int i) { return slots->slotsUI[static_cast<std::size_t>(i)].Get(); };
    EXPECT_EQ(item(0)->slotNameText.Get()->text, "Slot 0");
    EXPECT_EQ(item(2)->slotNameText.Get()->text, "Slot 2");
    EXPECT_EQ(item(0)->gameInfoText.Get()->text, "Empty");
    EXPECT_EQ(item(1)->gameInfoText.Get()->text, "Time: 01:30\n Deaths: 4\nFloor 3\n Score: 0");
    EXPECT_EQ(item(2)->gameInfoText.Get()->text, "Time: 60:00\n Deaths: 0\nFloor 2\n Score: 0");
    // Summary is static and needs no screen, so the Spanish text is checked on a game made here.
    // Deaths aren't set, and the expected 0 is the field's default.
    game::GameData saved;
    saved.currentSceneId = SceneId::Floor3;
    saved.timePlaying = 90;
    engine::Localization::SetLanguage("Spanish");
    EXPECT_EQ(game::SlotItemUI::Summary(saved), "Tiempo: 01:30\n Muertes: 0\nPiso 3\n Puntos: 0");
    // The language is set through a static call and isn't tied to this world; left on Spanish, it
    // would break the English texts other tests compare.
    engine::Localization::SetLanguage("English");
    // An empty slot has nothing to load.
    EXPECT_FALSE(item(0)->selectButton.Get()->CanPress());
    EXPECT_TRUE(item(1)->selectButton.Get()->CanPress());

    // Choosing a slot must lock all three at once, the chosen one included, so that no second
    // choice can start while the load runs. The header and buttons are therefore checked before a
    // frame is stepped.
    item(1)->SelectItem();
    EXPECT_EQ(slots->slotHeaderText.Get()->text, "Loading Data..");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(item(i)->selectButton.Get()->CanPress()) << i;
    EXPECT_TRUE(m.InPlayOn("Floor3"));
    EXPECT_EQ(game::SaveSystem::currentSlot, SlotId::Slot1);
    EXPECT_EQ(Slots(m), nullptr);
}

TEST(SlotsScreen, ANewGameInAnOccupiedSlotKeepsItsDeathsAndStartsOnFloor1) {
    Menu m;
    m.SaveGame(SlotId::Slot0, SceneId::Floor3, 500, 7);
    m.OpenMenu();
    MainMenu(m)->NewGame();
    // Unlike a continue that leads to the slots, NewGame turns the menu inactive immediately.
    EXPECT_FALSE(MainMenu(m)->active);
    m.w.StepSeconds(1.5);
    game::SlotsScreen* slots = Slots(m);
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->slotHeaderText.Get()->text, "Create Game");
    game::SlotItemUI* first = slots->slotsUI[0].Get();
    // No frame is stepped between this and the next check: the dialog has to count as shown as
    // soon as the item is selected.
    first->SelectItem();
    ASSERT_NE(ShownDialog(m), nullptr) << "asks before writing over it";
    ShownDialog(m)->OnPositiveButtonClick();
    EXPECT_EQ(slots->slotHeaderText.Get()->text, "Creating Game");
    // Long enough for the new game to be written and the summary redrawn, yet the slots screen
    // must still be there, because the next line reads its item. Of the old game's 500 seconds,
    // Floor3 and 7 deaths, only the deaths remain.
    m.w.StepSeconds(1.5);
    EXPECT_EQ(first->gameInfoText.Get()->text, "Time: 00:00\n Deaths: 7\nFloor 1\n Score: 0");
    EXPECT_TRUE(m.InPlayOn("Floor1"));
}

TEST(SlotsScreen, BackReturnsToAFreshMainScreen) {
    Menu m;
    m.OpenMenu();
    MainMenu(m)->NewGame();
    m.w.StepSeconds(1.5);
    // The main screen is destroyed once the slots are up, so the one found after going back is a
    // new object and has to be looked up again.
    EXPECT_EQ(MainMenu(m), nullptr);
    Slots(m)->OnUiBack();
    m.w.StepSeconds(1.5);
    EXPECT_EQ(Slots(m), nullptr);
    ASSERT_NE(MainMenu(m), nullptr);
    EXPECT_TRUE(MainMenu(m)->active);
}

TEST(ExitDialog, NoFadesItOutAndDestroysIt_SoThePreparedOneServesOnce) {
    Menu m;
    m.OpenMenu();
    auto* controller = m.w.world().FindObjectOfType<game::MainScreenController>();
    ASSERT_NE(controller, nullptr);
    // The controller's dialog is looked for only after a short run of frames, which gives it time
    // to be prepared.
    m.w.StepSeconds(0.2);
    game::DialogUI* prepared = controller->exitDialog.Get();
    ASSERT_NE(prepared, nullptr);
    EXPECT_FALSE(prepared->IsShown());
    EXPECT_EQ(prepared->titleText.Get()->text, "Exit Game");
    EXPECT_EQ(prepared->messageText.Get()->text, "Do you want to exit?");

    controller->OnExitGame();
    m.w.StepSeconds(0.5);
    EXPECT_TRUE(prepared->IsShown());
    // While the dialog is up, the menu under it takes no input.
    EXPECT_FALSE(m.Button("NewGameButton")->CanPress());
    prepared->OnNegativeButtonClick();
    m.w.StepSeconds(1);
    // Asks the controller's own reference, which turns false when the dialog is destroyed. The raw
    // pointer in prepared is dead from here on and must not be used.
    EXPECT_FALSE(controller->exitDialog) << "the dialog is gone";
    EXPECT_TRUE(m.Button("NewGameButton")->CanPress());
    controller->OnExitGame();  // nothing left to show
    EXPECT_EQ(m.w.world().FindObjectOfType<game::DialogUI>(), nullptr);

    // The menu's own exit builds a new dialog on every press; "Yes" quits.
    engine::Application::ResetQuit();
    MainMenu(m)->ExitGame();
    m.w.StepSeconds(0.5);
    game::DialogUI* fresh = m.w.world().FindObjectOfType<game::DialogUI>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsShown());
    // The quit request is static state that outlives this world, which is why it is cleared before
    // the press and again after the check. A request left set would fail a later test that expects
    // none.
    fresh->OnPositiveButtonClick();
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::ResetQuit();
}

TEST(DialogUI, AMessageWithNoButtonsShowsNone_AndCancelWithoutAnActionHides) {
    Menu m;
    game::DialogUI* dialog = game::DialogUI::Builder();
    ASSERT_NE(dialog, nullptr);
    // A positive button is given before the message, and still neither button is expected to be
    // active once the dialog is shown.
    dialog->SetPositiveButton("Yes", [] {})->SetMessage("Hello");
    dialog->ShowDialog();
    EXPECT_FALSE(dialog->positiveButton.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->negativeButton.Get()->gameObject()->activeSelf());
    m.w.StepSeconds(0.5);
    dialog->OnCancelButtonClick();
    // Cancel with no action of its own still closes the dialog; the second covers its fade, after
    // which it must be destroyed and not merely hidden.
    m.w.StepSeconds(1);
    EXPECT_EQ(m.w.world().FindObjectOfType<game::DialogUI>(), nullptr);
}

// A new player's road with one device alone: new game in a slot, into Floor1, pause, quit to
// the menu, continue, and back on the floor of the slot.
TEST(MenuRoad, EachDeviceAloneFromTheMenuIntoPlayAndBack) {
    for (Device d : {Device::Keyboard, Device::Controller, Device::Mouse}) {
        SCOPED_TRACE(menu_testing::DeviceName(d));
        Menu m;
        m.OpenMenu();
        // Press doesn't wait: it returns false at once when the button is missing or can't be
        // pressed. The pauses before each press give the screen time to accept it.
        m.w.StepSeconds(1);
        ASSERT_TRUE(m.Press(d, "NewGameButton"));
        m.w.StepSeconds(1);
        ASSERT_NE(Slots(m), nullptr);
        ASSERT_TRUE(m.Press(d, "Slot1"));
        ASSERT_TRUE(m.InPlayOn("Floor1"));
        EXPECT_EQ(game::SaveSystem::currentSlot, SlotId::Slot1);
        m.w.StepSeconds(2);

        m.Pause(d);
        game::PauseMenu* pause = game::PauseMenu::instance();
        ASSERT_TRUE(pause->IsOpen());
        EXPECT_FALSE(m.gm->InGame());
        EXPECT_FALSE(m.Hero()->isControlable);
        ASSERT_TRUE(m.Press(d, "Resume"));
        EXPECT_FALSE(pause->IsOpen());
        EXPECT_TRUE(m.gm->InGame());
        // Together with the two seconds before the first pause this makes about three seconds of
        // play, which is what the saved time is measured against after the quit.
        m.w.StepSeconds(1);

        m.Pause(d);
        ASSERT_TRUE(m.Press(d, "Quit"));
        // Waits for the menu to be there and for the hero to be gone as well, since the scene's
        // name alone doesn't show that the floor has been cleared away.
        ASSERT_TRUE(m.StepUntil([&] { return m.Active() == "MainScreen" && MainMenu(m) && !m.Hero(); }));
        EXPECT_EQ(m.Hero(), nullptr);
        EXPECT_EQ(game::ScreenInGameController::Existing(), nullptr);
        float saved = game::SaveSystem::instance()->LoadTimePlaying(SlotId::Slot1);
        // About 2 + 1 = 3 seconds were played, so 2.5 leaves some margin and still fails if only
        // the stretch before or after the first pause was counted.
        EXPECT_GT(saved, 2.5f);

        m.w.StepSeconds(1);
        // Slot1 holds the only saved game, so continue skips the slots screen and goes straight to
        // the floor.
        ASSERT_TRUE(m.Press(d, "ContinueButton"));
        ASSERT_TRUE(m.InPlayOn("Floor1"));
        // The HUD counts on from the slot's time.
        EXPECT_GE(game::ScreenInGameController::Existing()->timePlaying, saved);
    }
}

TEST(PauseMenu, EscapeStartOrBOpensAndClosesItWithoutBouncing) {
    const std::pair<Device, const char*> keys[] = {
        {Device::Keyboard, "Escape"}, {Device::Controller, "start"}, {Device::Controller, "b"}};
    for (const auto& [device, key] : keys) {
        SCOPED_TRACE(key);
        Menu m;
        m.SaveGame(SlotId::Slot0, SceneId::Floor1);
        m.Load(SceneId::Floor1);
        ASSERT_TRUE(m.InPlayOn("Floor1"));
        m.Tap(device, key);
        ASSERT_TRUE(game::PauseMenu::instance()->IsOpen());
        float time = game::ScreenInGameController::Existing()->timePlaying;
        m.w.StepSeconds(2);
        EXPECT_FLOAT_EQ(game::ScreenInGameController::Existing()->timePlaying, time) << "no play time while paused";
        m.Tap(device, key);
        EXPECT_FALSE(game::PauseMenu::instance()->IsOpen());
        // Runs on for a while after closing, to catch a menu that the same key press would open
        // again a few frames later.
        m.w.StepSeconds(0.5);
        EXPECT_FALSE(game::PauseMenu::instance()->IsOpen());
        EXPECT_TRUE(m.Hero()->isControlable);
    }
}

// Under the loading overlay there is nothing to pause: a menu opened there would be unseen,
// and it would stop the clock the load runs on.
TEST(PauseMenu, BackUnderTheLoadingOverlayOpensNothing) {
    Menu m;
    m.SaveGame(SlotId::Slot0, SceneId::Floor1);
    m.OpenMenu();
    m.w.StepSeconds(1);
    ASSERT_TRUE(m.Press(Device::Keyboard, "ContinueButton"));
    ASSERT_TRUE(m.StepUntil([&] { return m.w.world().FindObjectOfType<game::LoadingScreen>() != nullptr; }, 2));
    int underOverlay = 0;
    // Each Tap steps two frames, one with the key down and one with it up, hence i += 2. The bound
    // of 20 * 60 = 1200 frames allows at most 600 presses and keeps a load that never ends from
    // hanging the test.
    for (int i = 0; i < 20 * 60 && m.w.world().FindObjectOfType<game::LoadingScreen>(); i += 2) {
        m.Tap(Device::Keyboard, "Escape");
        ++underOverlay;
        ASSERT_FALSE(game::PauseMenu::instance()->IsOpen()) << "after " << underOverlay << " presses";
    }
    // Keeps the loop from passing without proving much: at least 31 presses, or 62 frames, must
    // have fallen under the overlay.
    EXPECT_GT(underOverlay, 30);
    ASSERT_TRUE(m.InPlayOn("Floor1"));
    m.Tap(Device::Keyboard, "Escape");
    EXPECT_TRUE(game::PauseMenu::instance()->IsOpen()) << "in play it pauses";
}

// Back on the main menu asks whether to exit, with No focused; back again only closes the
// question, and nothing but its Yes ends the program.
TEST(ExitDialog, BackOnTheMainMenuAsksAndOnlyYesQuits) {
    // The mouse is left out because this road starts from a back key, which it doesn't have.
    for (Device d : {Device::Keyboard, Device::Controller}) {
        SCOPED_TRACE(menu_testing::DeviceName(d));
        const char* back = d == Device::Keyboard ? "Escape" : "b";
        Menu m;
        m.OpenMenu();
        m.w.StepSeconds(1);
        engine::Application::ResetQuit();
        m.Tap(d, back);
        m.w.StepSeconds(0.5);
        game::DialogUI* dialog = ShownDialog(m);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->titleText.Get()->text, "Exit Game");
        // With No focused, a hurried Return or A on the new dialog can't end the program.
        EXPECT_EQ(m.Focused(), dialog->negativeButton.Get());
        m.Tap(d, back);
        m.w.StepSeconds(1);
        EXPECT_EQ(ShownDialog(m), nullptr);
        EXPECT_FALSE(engine::Application::quitRequested());
        ASSERT_NE(MainMenu(m), nullptr);
        EXPECT_TRUE(m.Button("NewGameButton")->CanPress());

        m.Tap(d, back);
        m.w.StepSeconds(0.5);
        ASSERT_NE(ShownDialog(m), nullptr);
        // Press has to move the focus off No first, trying each direction up to six times before
        // it submits.
        ASSERT_TRUE(m.Press(d, "Positive"));
        EXPECT_TRUE(engine::Application::quitRequested());
        engine::Application::ResetQuit();
    }
}

// A new game over a saved one asks first, No focused: No (or back) keeps the slot as it was
// and the slots screen up; Yes writes the new game over it, its deaths carried over.
TEST(SlotsScreen, ANewGameOverASavedOneAsksFirstWithEveryDevice) {
    for (Device d : {Device::Keyboard, Device::Controller, Device::Mouse}) {
        SCOPED_TRACE(menu_testing::DeviceName(d));
        Menu m;
        m.SaveGame(SlotId::Slot1, SceneId::Floor3, 500, 7);
        m.OpenMenu();
        m.w.StepSeconds(1);
        ASSERT_TRUE(m.Press(d, "NewGameButton"));
        m.w.StepSeconds(1.5);
        game::SlotsScreen* slots = Slots(m);
        ASSERT_NE(slots, nullptr);
        ASSERT_TRUE(m.Press(d, "Slot1"));
        m.w.StepSeconds(0.5);
        game::DialogUI* dialog = ShownDialog(m);
        ASSERT_NE(dialog, nullptr) << "one press wrote over the saved game";
        EXPECT_EQ(dialog->titleText.Get()->text, "Overwrite Game");
        // The focus is checked only for the devices that submit through it; the mouse clicks a
        // button's centre whatever has the focus.
        if (d != Device::Mouse) {
            EXPECT_EQ(m.Focused(), dialog->negativeButton.Get());
        }
        EXPECT_FALSE(m.Button("Slot0")->CanPress()) << "the slots wait for the answer";

        // Keyboard and controller say no with back, the mouse with No.
        if (d == Device::Mouse) ASSERT_TRUE(m.Press(d, "Negative"));
        else m.Tap(d, d == Device::Keyboard ? "Escape" : "b");
        m.w.StepSeconds(1.5);
        EXPECT_EQ(ShownDialog(m), nullptr);
        // Compares with the pointer taken before the question: it must be the same screen, not one
        // built anew.
        ASSERT_EQ(Slots(m), slots) << "the slots screen stays";
        EXPECT_FALSE(slots->Busy());
        // Floor3 still in the slot shows that refusing wrote nothing, as a new game would have put
        // Floor1 there.
        EXPECT_EQ(game::SaveSystem::instance()->LoadGameData(SlotId::Slot1)->currentSceneId, SceneId::Floor3);

        ASSERT_TRUE(m.Press(d, "Slot1"));
        m.w.StepSeconds(0.5);
        ASSERT_NE(ShownDialog(m), nullptr);
        ASSERT_TRUE(m.Press(d, "Positive"));
        ASSERT_TRUE(m.InPlayOn("Floor1"));
        std::optional<game::GameData> written = game::SaveSystem::instance()->LoadGameData(SlotId::Slot1);
        ASSERT_TRUE(written);
        // The 7 comes from the game saved at the start; a new game that didn't read the old slot
        // first would have 0.
        EXPECT_EQ(written->deathsNumber, 7);
        EXPECT_EQ(game::SaveSystem::currentSlot, SlotId::Slot1);
    }
}
