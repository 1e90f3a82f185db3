// The end of the game: the door up from the top floor asks for the final level, and the loader
// shows the story's last line with the run's figures, holds it until a press (or for a while),
// and brings the main screen. The zone at the top of the tower unlocks its achievement and
// reports the run's score.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/platform/GameService.h"
#include "engine/ui/UiText.h"
#include "game/achievements/AchievementUnlocker.h"
#include "game/core/GameEnums.h"
#include "game/ui/ScreenInGameController.h"
#include "game/scenes/SceneLoadingFixture.h"

using game::SceneId;
using scene_testing::Loader;

namespace {

// A run on Floor2 with these figures in the slot, a minute on from its arrival when it ends.
struct Ending : Loader {
    Ending() {
        engine::GameService::Instance().Reset();
        Load(SceneId::Floor2);
        game::SaveSystem* save = game::SaveSystem::instance();
        save->SaveScore(1000);  // banked on the floors below
        save->SaveDeathsNumber(3);
        Hero()->ReceiveScorePoints(234);  // taken on this one
        // A minute played since the arrival: the slot's time is only brought up to date by the last load.
        w.StepSeconds(60.5);
    }
    // The time the HUD shows, as the figures give it.
    std::string Played() {
        auto* hud = w.world().FindObjectOfType<game::ScreenInGameController>();
        return hud ? game::ScreenInGameController::FormatTime(hud->timePlaying) : std::string("(no HUD)");
    }
    ~Ending() { engine::GameService::Instance().Reset(); }
    game::LoadingScreen* Overlay() { return w.world().FindObjectOfType<game::LoadingScreen>(); }
    bool MessageUp() {
        game::LoadingScreen* s = Overlay();
        return s && s->message && s->message.Get()->activeSelf() && s->canvasFadeEffect &&
               s->canvasFadeEffect.Get()->canvasGroup.Get()->alpha >= 1;
    }
    std::string Figures() {
        game::LoadingScreen* s = Overlay();
        return s && s->figuresText ? s->figuresText.Get()->text : std::string("(no overlay)");
    }
    bool AtTheMainScreen() { return Active() == "MainScreen" && !Overlay(); }
};

}  // namespace

TEST(Ending, TheFinalMessageShowsTheRunsFiguresUntilAPressThenTheMainScreen) {
    struct Case {
        const char* device;
        const char* language;
        std::function<void(engine::Input&)> press;
        const char* figures;
    };
    const Case cases[] = {
        {"a key", "English", [](engine::Input& in) { in.KeyEvent("Space", true); }, "Time %s    Deaths 3    Score 1234"},
        {"a controller button", "Spanish", [](engine::Input& in) { in.PadButtonEvent("b", true); },
         "Tiempo %s    Muertes 3    Puntos 1234"},
        {"a finger on the screen", "English", [](engine::Input& in) { in.PointerEvent(0, {0.5f, 0.5f}, true); },
         "Time %s    Deaths 3    Score 1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Ending f;
        engine::Localization::SetLanguage(c.language);
        engine::Ref<engine::GameObject> hero = f.Hero()->gameObject();
        const std::string played = f.Played();
        ASSERT_EQ(played.substr(0, 3), "01:") << "the minute since the arrival counts";
        f.helper->LoadScene(f.helper->finalLevel);
        ASSERT_TRUE(f.StepUntil([&] { return f.MessageUp(); })) << "the final message is shown";
        char figures[96];
        std::snprintf(figures, sizeof figures, c.figures, played.c_str());
        EXPECT_EQ(f.Figures(), figures) << "the slot's summary, its time up to the last door";

        f.w.StepSeconds(4);
        EXPECT_TRUE(f.MessageUp()) << "held: there is time to read it";
        EXPECT_EQ(f.Active(), "Floor2") << "the main screen comes only after it";

        c.press(f.w.Input());
        f.w.StepFrames(1);
        f.w.Input().ReleaseAll();
        ASSERT_TRUE(f.StepUntil([&] { return f.AtTheMainScreen(); }, 3)) << "a press ends it\n" << f.w.Log().Dump();
        EXPECT_TRUE(f.w.Log().Contains("Final message: closed by a press"));
        EXPECT_FALSE(hero) << "the hero is destroyed";
        EXPECT_EQ(f.helper->GetSceneToLoad(), SceneId::Floor15) << "the request, not the scene it became";
        EXPECT_EQ(f.SlotScene(), SceneId::Floor2) << "the end of the game does not move the slot";
        EXPECT_EQ(f.w.Log().CountErrors(), 0u) << f.w.Log().Dump();
    }
}

// With no press it goes after ten seconds; the window going to the back is no press.
TEST(Ending, UnpressedTheFinalMessageGoesAfterTenSeconds) {
    Ending f;
    f.helper->LoadScene(f.helper->finalLevel);
    ASSERT_TRUE(f.StepUntil([&] { return f.MessageUp(); }));
    f.w.Input().WindowFocusEvent(false);
    f.w.StepSeconds(game::LoadingScreen::FinalMessageSeconds - 0.5);
    EXPECT_TRUE(f.MessageUp()) << "still held";
    EXPECT_EQ(f.Active(), "Floor2");
    ASSERT_TRUE(f.StepUntil([&] { return f.AtTheMainScreen(); }, 3)) << f.w.Log().Dump();
    EXPECT_TRUE(f.w.Log().Contains("Final message: closed after 10 s"));
}

// The zone at the top of Floor14, where the hero walks on to the door up.
TEST(Ending, TheZoneAtTheTopOfTheTowerUnlocksItsAchievementAndReportsTheRunsScore) {
    Loader f;
    engine::GameService& service = engine::GameService::Instance();
    service.Reset();
    f.Load(SceneId::Floor14);
    ASSERT_EQ(f.Active(), "Floor14") << f.w.Log().Dump();
    game::SaveSystem::instance()->SaveScore(4000);
    f.Hero()->ReceiveScorePoints(321);
    engine::GameObject* zone = nullptr;
    for (game::AchievementUnlocker* z : f.w.world().FindObjectsOfType<game::AchievementUnlocker>())
        if (z->unlockAchievement == game::AchievementId::achievement_increible_habilidad) zone = z->gameObject();
    ASSERT_NE(zone, nullptr) << "Floor14 has the zone";
    EXPECT_FALSE(service.IsUnlocked(game::GameServiceIds::achievement_increible_habilidad));
    f.Hero()->UpdatePosition(zone->transform()->position());
    f.w.StepSeconds(0.5);
    EXPECT_TRUE(service.IsUnlocked(game::GameServiceIds::achievement_increible_habilidad));
    EXPECT_EQ(service.LocalBest(game::GameServiceIds::leaderboard_quellaro), 4321) << "the run's score, the floor's points with it, not the zone's 5";
    service.Reset();
}
