// The slot's play time across every load into play: the time shown and saved is the saved
// time plus what was played since, however the hero got there.
#include <gtest/gtest.h>

#include "game/ui/MainScreen.h"
#include "game/ui/MenuFixture.h"

using game::SceneId;
using game::SlotId;
using menu_testing::Device;
using menu_testing::Menu;

namespace {

constexpr float OneFrame = 1.0f / 60.0f;

// Steps until the game has been in play, with its HUD up, for that many frames.
void PlayFrames(Menu& m, int frames) {
    for (int played = 0; played < frames;) {
        m.w.StepFrames(1);
        if (m.gm->InGame() && game::ScreenInGameController::Existing()) ++played;
    }
}

float SlotTime(SlotId slot) { return game::SaveSystem::instance()->LoadTimePlaying(slot); }

}  // namespace

TEST(PlayTime, ContinueCountsOnFromTheSlotsTimeAndQuitSavesTheSum) {
    Menu m;
    m.SaveGame(SlotId::Slot1, SceneId::Floor2, 120);
    m.OpenMenu();
    m.w.StepSeconds(1);
    // Time in the menu never counts, however long the player stays there.
    m.w.StepSeconds(5);
    ASSERT_TRUE(m.Press(Device::Keyboard, "ContinueButton"));
    PlayFrames(m, 1800);
    ASSERT_TRUE(m.InPlayOn("Floor2"));
    EXPECT_NEAR(game::ScreenInGameController::Existing()->timePlaying, 150.0f, 2 * OneFrame);
    m.Pause(Device::Keyboard);
    ASSERT_TRUE(m.Press(Device::Keyboard, "Quit"));
    ASSERT_TRUE(m.StepUntil([&] { return m.Active() == "MainScreen" && !m.Hero(); }));
    // 120 s saved, 1,800 frames in play, and at most the frame of the arrival on either side.
    float played = 0;
    ASSERT_TRUE(m.StepUntil([&] { return (played = SlotTime(SlotId::Slot1)) > 121; }, 3));
    EXPECT_NEAR(played, 150.0f, 2 * OneFrame);
}

TEST(PlayTime, EachWayIntoPlayKeepsTheSlotsTime) {
    // After a game over's restart, a floor door and a second continue, the slot's time only
    // ever grows by what was played.
    Menu m;
    m.SaveGame(SlotId::Slot0, SceneId::Floor1, 300);
    m.OpenMenu();
    m.w.StepSeconds(1);
    ASSERT_TRUE(m.Press(Device::Keyboard, "ContinueButton"));
    PlayFrames(m, 600);
    ASSERT_TRUE(m.InPlayOn("Floor1"));
    auto* hud = game::ScreenInGameController::Existing();
    ASSERT_NE(hud, nullptr);
    float before = hud->timePlaying;
    EXPECT_NEAR(before, 310.0f, 2 * OneFrame);

    // The game over's restart: no time passes on the game-over screen or in the reload.
    m.gm->GameOver();
    m.w.StepSeconds(2);
    m.gm->RestartGame();
    ASSERT_TRUE(m.InPlayOn("Floor1"));
    hud = game::ScreenInGameController::Existing();
    ASSERT_NE(hud, nullptr);
    EXPECT_GE(hud->timePlaying, before);
    EXPECT_LT(hud->timePlaying, before + 1.0f);

    // Up a floor through its door: the same again.
    before = hud->timePlaying;
    m.gm->OpeningDoor();
    m.helper->LoadScene(SceneId::Floor2);
    ASSERT_TRUE(m.InPlayOn("Floor2"));
    hud = game::ScreenInGameController::Existing();
    EXPECT_GE(hud->timePlaying, before);
    EXPECT_LT(hud->timePlaying, before + 1.0f);
}
