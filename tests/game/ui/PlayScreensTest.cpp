// What accompanies play: the HUD's bars and play time, the touch controls on a phone, the
// speech bubble's lines, and the achievement zones with the game service they report to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/TouchControl.h"
#include "engine/platform/Application.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiImage.h"
#include "game/achievements/AchievementUnlocker.h"
#include "game/achievements/PlayServicesController.h"
#include "game/player/JoysticksUIController.h"
#include "game/ui/AchievementNotice.h"
#include "game/ui/AchievementsScreen.h"
#include "game/ui/DialogueUI.h"
#include "game/ui/LeaderboardScreen.h"
#include "game/ui/MenuFixture.h"

using game::SceneId;
using menu_testing::Menu;

namespace {

// Counts what is drawn rather than a number the HUD keeps: a cell is full when its image currently
// shows that fragment's own hasBar sprite. An empty bar gives 0.
int FullCells(const std::vector<game::BarFragment>& bar) {
    int n = 0;
    for (const game::BarFragment& f : bar) n += f.healthImage.Get()->sprite == f.hasBar ? 1 : 0;
    return n;
}

// Builds one line for a bubble from its localization term and its duration. The term is what
// Localization::Translate takes in these tests, so a term missing from the texts makes a line with
// nothing to show.
game::DialogueData Line(const char* term, float seconds) {
    game::DialogueData d;
    d.dialogueId = term;
    d.duration = seconds;
    return d;
}

}  // namespace

// Health and power-up amounts are sent through the game manager, as play sends them, and read back
// from the sprites of the cells. Existing() only looks for a HUD and makes none, so the null check
// before the first relay has a meaning.
TEST(Hud, TheFirstRelayMakesItAndTheBarsShowWhatTheyAreTold) {
    Menu m;
    EXPECT_EQ(game::ScreenInGameController::Existing(), nullptr);
    m.gm->SetPlayerHealth(3.7f);
    game::ScreenInGameController* hud = game::ScreenInGameController::Existing();
    ASSERT_NE(hud, nullptr) << "made from its template by the relay";
    // The number of cells is read from the HUD because the overflow case below is built on it; the
    // assert stops the test before the cases run on a bar of another length.
    const int cells = static_cast<int>(hud->healthFragments.size());
    ASSERT_EQ(cells, 20);
    struct Case {
        int health;
        int full;
    };
    // In range the cells match the health; outside it they stop at the bar's ends. With 20 cells,
    // 25 fills 20 and -2 fills none.
    for (Case c : {Case{3, 3}, Case{0, 0}, Case{cells + 5, cells}, Case{-2, 0}}) {
        m.gm->SetPlayerHealth(static_cast<float>(c.health));
        EXPECT_EQ(FullCells(hud->healthFragments), c.full) << c.health;
    }
    m.gm->SetPowerUpAmount(4);
    EXPECT_EQ(FullCells(hud->powerUpFragments), 4);
    // Unlike health, where -2 empties the bar, a negative power-up amount changes nothing, so the
    // 4 cells set just before must still be full.
    m.gm->SetPowerUpAmount(-1);
    EXPECT_EQ(FullCells(hud->powerUpFragments), 4) << "a negative amount is ignored";
    engine::GameObject* icon = hud->powerUpIcon.Get()->gameObject();
    // The icon has to be active first, or the check that an amount of 0 hides it would pass
    // without anything having been hidden.
    hud->UpdatePowerUpIcon({"Sprites/ui.png#trophy"});
    EXPECT_TRUE(icon->activeSelf());
    m.gm->SetPowerUpAmount(0);
    EXPECT_EQ(FullCells(hud->powerUpFragments), 0);
    EXPECT_FALSE(icon->activeSelf()) << "no uses left hides the icon";
}

// The floor's title comes up when the loading overlay has gone, not under it, and goes again.
TEST(Hud, TheFloorTitleShowsOnceTheLoadingOverlayIsGone) {
    // The title is followed in three steps: its log line, the end of the loading overlay, then its
    // visibility. The log line alone does not tell whether the player could see the title.
    Menu m;
    m.helper->LoadScene(SceneId::Floor2);
    ASSERT_TRUE(m.StepUntil([&] { return m.w.Log().Contains("Floor title: Floor 2"); }, 20));
    game::ScreenInGameController* hud = game::ScreenInGameController::Existing();
    ASSERT_NE(hud, nullptr);
    engine::UiText* title = hud->levelText.Get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Floor 2");
    // Waits for the overlay object itself to leave the world, so that the visibility checks below
    // are timed from that moment and not from the start of the load.
    ASSERT_TRUE(m.StepUntil([&] { return !m.w.world().FindObjectOfType<game::LoadingScreen>(); }, 20));
    m.w.StepSeconds(1);
    EXPECT_TRUE(title->Visible()) << "the player sees it";
    // One second has gone by already, so the title is checked LevelTextSeconds + 3 seconds after
    // the overlay went.
    m.w.StepSeconds(game::ScreenInGameController::LevelTextSeconds + 2);
    EXPECT_FALSE(title->Visible());
}

// Follows one slot saved with 100 seconds: 3 seconds of play are added, a second in the game-over
// state is not, and the load of the next floor has to write the sum to the slot and hand it to the
// HUD there.
TEST(Hud, PlayTimeCountsOnlyInPlayAndGoesWithTheSlotFromFloorToFloor) {
    Menu m;
    m.SaveGame(game::SlotId::Slot0, SceneId::Floor1, 100);
    m.Load(SceneId::Floor1);
    ASSERT_TRUE(m.InPlayOn("Floor1"));
    game::ScreenInGameController* hud = game::ScreenInGameController::Existing();
    ASSERT_NE(hud, nullptr);
    // At least 100 and not exactly 100, because frames in play before this line already count.
    EXPECT_GE(hud->timePlaying, 100) << "taken from the slot on arrival";
    float before = hud->timePlaying;
    m.w.StepSeconds(3);
    EXPECT_NEAR(hud->timePlaying - before, 3, 0.05);
    // Only the state is changed and the HUD stays up, so what stops the clock here is the state
    // and not a missing HUD.
    m.gm->gameState = game::GameState::GameOver;
    before = hud->timePlaying;
    m.w.StepSeconds(1);
    EXPECT_FLOAT_EQ(hud->timePlaying, before) << "no time on the game-over screen";
    // The game goes back into play before the door to the next floor is stood in for by a load, so
    // the time leaves Floor1 from a running game.
    m.gm->gameState = game::GameState::InGame;
    m.Load(SceneId::Floor2);
    ASSERT_TRUE(m.InPlayOn("Floor2"));
    // The 100 seconds of the slot and the 3 stepped above make 103; frames of arriving and leaving
    // can only add to that.
    float saved = game::SaveSystem::instance()->LoadTimePlaying();
    EXPECT_GE(saved, 103);
    // The HUD is looked up again after the load instead of using the pointer taken on Floor1,
    // which may not outlive that floor.
    EXPECT_GE(game::ScreenInGameController::Existing()->timePlaying, saved);
}

TEST(TouchControls, OnAPhoneTheyAreDrawnWhereTheyAreTouchedAndFollowTheThumb) {
    // The platform is forced before the menu fixture is built, and the inner block ends the
    // fixture before the platform is given back, so the whole life of that world is spent on
    // Android.
    engine::Application::ForcePlatform(engine::RuntimePlatform::Android);
    {
        Menu m;
        // The game manager has a platform id of its own beside the engine's platform; both are set
        // to Android here.
        m.gm->platformId = game::PlatformId::Android;
        m.OpenMenu();
        EXPECT_EQ(m.w.world().FindObjectOfType<game::JoysticksUIController>(), nullptr) << "not on the menu";
        m.Load(SceneId::Floor1);
        auto* controls = m.w.world().FindObjectOfType<game::JoysticksUIController>();
        ASSERT_NE(controls, nullptr);
        engine::GameObject* dpad = controls->transform()->Find("DPad")->gameObject();
        auto* stick = dpad->GetComponent<engine::TouchJoystick>();
        auto* base = dpad->GetComponent<engine::UiImage>();
        auto* knob = dpad->transform()->GetChild(0)->gameObject()->GetComponent<engine::UiImage>();
        // One frame runs before anything is measured, so the images have been placed from the
        // stick's position.
        m.w.StepFrames(1);
        EXPECT_TRUE(base->Visible());
        engine::Vector2 centre = base->ScreenRect().Center();
        // screenPosition is a fraction of the view, so it is multiplied by the view's size to
        // compare it with the image's rectangle: 0.25 of the width would be a quarter of
        // ViewWidth. One unit of difference is allowed.
        EXPECT_NEAR(centre.x, stick->screenPosition.x * engine::UiElement::ViewWidth, 1);
        EXPECT_NEAR(centre.y, stick->screenPosition.y * engine::UiElement::ViewHeight, 1);
        EXPECT_FLOAT_EQ(knob->offset.x, 0);
        // The mouse drags the stick to the right: the knob follows and the hero reads the axis.
        engine::Vector2 at = stick->screenPosition;
        // The press comes at the stick's centre and gets a frame of its own; the next event moves
        // the held pointer a fifth of the view's width to the right, so it arrives as a drag and
        // not as a new touch.
        m.w.Input().PointerEvent(-1, at, true);
        m.w.StepFrames(1);
        m.w.Input().PointerEvent(-1, {at.x + 0.2f, at.y}, true);
        m.w.StepFrames(2);
        EXPECT_GT(m.w.Input().GetAxis(engine::TouchControl::Key("DPad") + ".Horizontal"), 0.5f);
        EXPECT_GT(knob->offset.x, 5);
        m.w.Input().PointerEvent(-1, {at.x + 0.2f, at.y}, false);
    }
    engine::Application::ForcePlatform(std::nullopt);
}

// Three lines are given, the middle one with a term that has no text. The bubble types the first,
// reaches the second and must end there, so the third never starts although its text exists.
TEST(SpeechBubble, TypesTheFloorsLinesAndStopsAtALineWithNoText) {
    Menu m;
    m.Load(SceneId::Floor1, 1);
    engine::GameObject* go = m.w.Instantiate("UI/Dialogs/SpeechBubble");
    ASSERT_NE(go, nullptr);
    auto* bubble = go->GetComponent<game::DialogueUI>();
    bubble->firstDialogues = {Line("Floor1Line1", 0.5f), Line("NoSuchLine", 0.5f), Line("Floor1Line2", 0.5f)};
    bubble->currentDialogues = bubble->firstDialogues;
    // The hero steps out of the arrival door: the first line starts.
    ASSERT_TRUE(m.StepUntil([&] { return !bubble->dialogueTextUI.Get()->text.empty(); }));
    EXPECT_TRUE(bubble->active);
    std::string first = engine::Localization::Translate("Floor1Line1");
    // The wait above ends at the first frame with any text. A line shown whole would already have
    // its full length there.
    EXPECT_LT(bubble->dialogueTextUI.Get()->text.size(), first.size()) << "typed, not shown at once";
    m.w.StepSeconds(4);
    // The index moves past a line as that line is taken up: 1 after the first, 2 after the one
    // with no text. Had the sequence gone on to the third line, it would have left 2 behind, which
    // the longer wait below would show.
    EXPECT_EQ(bubble->currentIndex, 2) << "the line with no text was reached";
    m.w.StepSeconds(5);
    EXPECT_EQ(bubble->currentIndex, 2) << "and the sequence stopped there";
    EXPECT_TRUE(m.w.Log().Contains("no text for the line \"NoSuchLine\""));
}

// The exit takes up the first line and leaves the index at 1; the death then has to hold it there.
// Lines of 0.1 seconds would otherwise reach the second well within the 4 seconds stepped.
TEST(SpeechBubble, AfterADeathTheLinesNoLongerAdvance) {
    Menu m;
    m.Load(SceneId::Floor1, 1);
    auto* bubble = m.w.Instantiate("UI/Dialogs/SpeechBubble")->GetComponent<game::DialogueUI>();
    bubble->firstDialogues = {Line("Floor1Line1", 0.1f), Line("Floor1Line2", 0.1f)};
    bubble->currentDialogues = bubble->firstDialogues;
    bubble->OnExitDoor();
    bubble->OnPlayerDead();
    m.w.StepSeconds(4);
    EXPECT_EQ(bubble->currentIndex, 1);
    // The log entry is counted for each call, whether or not the draw brings a remark, so eight
    // exits give exactly eight entries and the test does not depend on chance. The count before is
    // subtracted because the log may hold earlier ones.
    std::size_t before = m.w.Log().Count("ShowPlayerDeadDialogue");
    for (int i = 0; i < 8; ++i) bubble->OnExitDoor();  // each exit: one chance in four of a remark
    EXPECT_EQ(m.w.Log().Count("ShowPlayerDeadDialogue"), before + 8);
    EXPECT_EQ(bubble->currentIndex, 1);
}

// The frame holds its whole line, however many lines it wraps to, and stays inside the view
// wherever the hero stands, against a room's walls too.
TEST(SpeechBubble, TheLineWrapsInsideItsFrameAndTheFrameStaysInTheView) {
    Menu m;
    m.Load(SceneId::Floor1);
    ASSERT_TRUE(m.InPlayOn("Floor1"));
    auto* bubble = m.w.world().FindObjectOfType<game::DialogueUI>();
    ASSERT_NE(bubble, nullptr);
    engine::UiImage* box = bubble->bubbleBox.Get();
    engine::UiText* text = bubble->dialogueTextUI.Get();
    ASSERT_TRUE(box && text);
    // Each case pairs a line in a given language with a place for the hero, so that different line
    // lengths are tried near both walls and in the middle of the room.
    struct Case {
        const char* language;
        const char* term;
        float heroX;  // the Hall runs from 0 to 24, its walls 2 units thick
    };
    const Case cases[] = {{"English", "DeadLine1", 2.6f},      // against the left wall
                          {"Spanish", "Floor2Line1", 21.5f},  // before the right one, two lines
                          {"English", "FinalMessage", 12}};    // three lines in the middle
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        engine::Localization::SetLanguage(c.language);
        // Only x changes; the hero keeps the height at which the floor put it.
        m.Hero()->UpdatePosition({c.heroX, m.HeroAt().y});
        m.w.StepSeconds(1.5);
        // A line still being typed has to be stopped first, or it could go on writing into the
        // same text. Then the list and the index are replaced, and only after that does OnExitDoor
        // start the sequence, so it begins at the new line.
        bubble->StopAllRoutines();
        bubble->currentDialogues = {Line(c.term, 5)};
        bubble->currentIndex = 0;
        bubble->OnExitDoor();
        std::string line = engine::Localization::Translate(c.term);
        // The text grows as it is typed, so the measuring waits for the whole line. Its duration
        // of 5 seconds keeps it up meanwhile, and one more frame lets the frame take its final
        // size.
        ASSERT_TRUE(m.StepUntil([&] { return text->text == line; }, 5));
        m.w.StepFrames(1);
        engine::UiRect b = box->ScreenRect(), t = text->ScreenRect();
        EXPECT_GE(b.x, 0);
        EXPECT_LE(b.x + b.w, engine::UiElement::ViewWidth);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.y + b.h, engine::UiElement::ViewHeight);
        // The text's box sits inside the frame's border, and the wrapped glyphs inside it.
        float border = static_cast<float>(box->sliceBorder);
        EXPECT_GE(t.x, b.x + border);
        EXPECT_LE(t.x + t.w, b.x + b.w - border);
        EXPECT_GE(t.y, b.y + border);
        EXPECT_LE(t.y + t.h, b.y + b.h - border);
        // Renders the same line with the text's own font, size and alignment, wrapped at the width
        // of its box. A line that wraps to more rows than the box can hold shows up as an image
        // taller than t.h.
        const engine::Image* glyphs =
            engine::FontLibrary::Shared().Render(text->font, text->fontSize, line, static_cast<int>(t.w), text->alignment);
        ASSERT_NE(glyphs, nullptr);
        EXPECT_LE(glyphs->height(), t.h);
        EXPECT_LE(glyphs->width(), t.w);
    }
}

// Gives a test a data folder of its own, named after the process, and a game service with nothing
// in memory. Declare it before the Menu or world: locals are destroyed in reverse order, so the
// world is gone before the folder is removed.
struct Services {
    std::filesystem::path data;
    Services() {
        data = std::filesystem::temp_directory_path() / ("nightspire-services-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, before the service can
        // read it.
        std::filesystem::remove_all(data);
        engine::DataFolder::SetRoot(data.string());
        engine::GameService::Instance().Reset();
    }
    ~Services() {
        // The service forgets this test's progress before the root changes, so none of it is
        // carried into the next test.
        engine::GameService::Instance().Reset();
        engine::DataFolder::SetRoot("");
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

// The zone's trigger is called directly with handmade contacts, so no physics takes part and the
// tag alone tells the hero from others.
TEST(AchievementZone, TheHeroUnlocksItsAchievementAndScores_AZoneOfNoAchievementReportsNothing) {
    Services s;
    testing_support::TestWorld w;
    auto* zone = w.Spawn<game::AchievementUnlocker>("zone");
    zone->unlockAchievement = game::AchievementId::achievement_manitas_de_fuego;
    engine::Contact2D enemy;
    enemy.otherTag = "Enemy";
    // The enemy enters first, while nothing is unlocked yet; after the hero's entry this check
    // could no longer tell who unlocked it.
    zone->OnTriggerEnter2D(enemy);
    engine::Contact2D hero;
    hero.otherTag = "Player";
    engine::GameService& service = engine::GameService::Instance();
    EXPECT_FALSE(service.IsUnlocked(game::GameServiceIds::achievement_manitas_de_fuego)) << "only the hero";
    zone->OnTriggerEnter2D(hero);
    zone->OnTriggerEnter2D(hero);  // no once-only guard
    EXPECT_TRUE(game::PlayServicesController::loginSuccess());
    EXPECT_TRUE(service.IsUnlocked(game::GameServiceIds::achievement_manitas_de_fuego));
    EXPECT_FALSE(service.IsUnlocked(game::GameServiceIds::achievement_el_gigante));
    // Each entry reports its score, and the board keeps the player's one row with the best.
    EXPECT_EQ(service.LoadScores(game::GameServiceIds::leaderboard_quellaro, 10).size(), 1u);

    // The cast puts numbers into the zone that stand for no achievement, one below the range and
    // two above it, and the zone has to take them without reporting.
    for (int bad : {-1, 4, 7}) {
        zone->unlockAchievement = static_cast<game::AchievementId>(bad);
        zone->OnTriggerEnter2D(hero);
    }
    EXPECT_EQ(service.LoadScores(game::GameServiceIds::leaderboard_quellaro, 10).size(), 1u) << "nothing reported";

    // Kept in the data folder (stored at the frame's end): a new run reads them back.
    w.StepFrames(1);
    // Reset drops what is in memory and Initialize reads the file again, which is how the test
    // plays a new run. The frame stepped before it is needed, since the progress is stored at a
    // frame's end.
    service.Reset();
    service.Initialize();
    EXPECT_TRUE(service.IsUnlocked(game::GameServiceIds::achievement_manitas_de_fuego));
    // The hero entered twice with the same score, and the best is still that score and not twice
    // it: entries are compared, not added up.
    EXPECT_EQ(service.LocalBest(game::GameServiceIds::leaderboard_quellaro), game::AchievementUnlocker::ScorePerEntry);
}

// The player sees an unlock: a notice with the achievement's name in their language comes
// up, stays a few seconds and goes; an achievement unlocked already brings no new one.
TEST(AchievementZone, AnUnlockShowsANoticeOnceInThePlayersLanguage) {
    Services s;
    Menu m;
    m.Load(SceneId::Floor2);
    ASSERT_TRUE(m.InPlayOn("Floor2"));
    // The language is set before the hero enters, because the notice's name is checked straight
    // after the entry, with no frame in between.
    engine::Localization::SetLanguage("Spanish");
    auto* zone = m.w.Spawn<game::AchievementUnlocker>("zone");
    zone->unlockAchievement = game::AchievementId::achievement_manitas_de_fuego;
    engine::Contact2D hero;
    hero.otherTag = "Player";
    zone->OnTriggerEnter2D(hero);
    auto* notice = m.w.world().FindObjectOfType<game::AchievementNotice>();
    ASSERT_NE(notice, nullptr) << "only the log heard of it";
    engine::UiText* name = notice->nameText.Get();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Manitas de fuego");
    m.w.StepSeconds(1);
    EXPECT_TRUE(name->Visible());
    EXPECT_EQ(notice->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_NE(name->ScreenRect().w, 0);

    zone->OnTriggerEnter2D(hero);  // unlocked already: reported again, nothing new to show
    m.w.StepSeconds(game::AchievementNotice::ShownSeconds + 1);
    EXPECT_FALSE(name->Visible()) << "gone after a few seconds";
    // The log tells a second notice from the first even when both are gone from the screen by now,
    // so this count is what proves that the repeated entry brought none.
    EXPECT_EQ(m.w.Log().Count("Achievement notice: Manitas de fuego"), 1u);
    EXPECT_EQ(m.w.Log().CountErrors(), 0u) << m.w.Log().Dump();
}

// Each text fails at another depth: not JSON at all, JSON that is no object, a string in the
// achievements, and a leaderboard row whose player is a number.
TEST(GameService, ADamagedFileReadsAsEmptyWithAnErrorAndTheNextReportRewritesIt) {
    Services s;
    const char* damaged[] = {"{ not json", "[1, 2]", R"({"achievements": {"a": "x"}})",
                             R"({"leaderboards": {"b": [{"player": 3}]}})"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // The fixture removed the folder, so it is made again before writing. The stream is a
        // temporary that closes at the end of its statement, so the text is in the file before the
        // service reads it.
        std::filesystem::create_directories(std::filesystem::path(engine::GameService::FilePath()).parent_path());
        std::ofstream(engine::GameService::FilePath()) << text;
        // A capture for each round keeps the count at this file's one error instead of adding up
        // over the four.
        engine::LogCapture log;
        engine::GameService& service = engine::GameService::Instance();
        service.Reset();
        service.Initialize();
        EXPECT_EQ(log.CountErrors(), 1u);
        EXPECT_TRUE(log.Contains("progress.json"));
        // -1 stands for a board without a score of the player's, which is how a damaged file must
        // read.
        EXPECT_EQ(service.LocalBest("b"), -1);
        EXPECT_TRUE(service.ReportScore("b", 9));
        service.Reset();
        service.Initialize();
        EXPECT_EQ(service.LocalBest("b"), 9);
    }
}

// A phone's leaderboard: one row per player with their best, whatever order the scores come
// in; a file of an older build, a row per report, reads the same way.
TEST(GameService, EachPlayerKeepsOneRowWithTheirBest) {
    Services s;
    engine::GameService& service = engine::GameService::Instance();
    service.Reset();
    // The best comes second, followed by a lower score and by an equal one: neither 20 nor the
    // second 75 may replace the row or add another.
    for (std::int64_t score : {40, 75, 20, 75}) EXPECT_TRUE(service.ReportScore("b", score));
    std::vector<engine::LeaderboardEntry> rows = service.LoadScores("b", 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 75);
    EXPECT_TRUE(rows[0].localPlayer);
    service.Reset();
    service.Initialize();
    EXPECT_EQ(service.LoadScores("b", 10).size(), 1u) << "as stored";

    // Four stored rows come down to two: the local player's 5, 9 and 5 become one row with 9, and
    // the other player's 30 stands above it, as the rows are ordered from the highest score.
    std::ofstream(engine::GameService::FilePath()) << R"({"leaderboards": {"b": [
        {"player": "You", "score": 5, "local": true}, {"player": "Ana", "score": 30},
        {"player": "You", "score": 9, "local": true}, {"player": "You", "score": 5, "local": true}]}})";
    service.Reset();
    service.Initialize();
    rows = service.LoadScores("b", 10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].playerName, "Ana");
    EXPECT_EQ(rows[0].score, 30);
    EXPECT_EQ(rows[1].score, 9);
    EXPECT_EQ(service.LocalBest("b"), 9);
}

TEST(ServiceScreens, AchievementsShowLockedAndUnlockedInThePlayersLanguage_LeaderboardTheBest) {
    Services s;
    Menu m;
    engine::GameService::Instance().Reset();
    engine::Localization::SetLanguage("Spanish");
    game::PlayServicesController::instance()->UnlockAchievement(game::GameServiceIds::achievement_el_gigante);
    // Two reports for one player, the lower first, so the leaderboard screen at the end has to
    // show 75 and nothing of the 40.
    game::PlayServicesController::instance()->AddScoreToLeaderboard(game::GameServiceIds::leaderboard_quellaro, 40);
    game::PlayServicesController::instance()->AddScoreToLeaderboard(game::GameServiceIds::leaderboard_quellaro, 75);
    m.OpenMenu();
    game::MainScreen* menu = m.w.world().FindObjectOfType<game::MainScreen>();
    menu->ShowAchievements();
    auto* achievements = m.w.world().FindObjectOfType<game::AchievementsScreen>();
    ASSERT_NE(achievements, nullptr);
    ASSERT_EQ(achievements->rows.size(), 4u);
    EXPECT_EQ(achievements->rows[0].nameText.Get()->text, "El Gigante");
    EXPECT_EQ(achievements->rows[0].stateText.Get()->text, "Conseguido");
    EXPECT_EQ(achievements->rows[0].badge.Get()->sprite, achievements->unlockedBadge);
    EXPECT_EQ(achievements->rows[3].nameText.Get()->text, "Increíble habilidad");
    EXPECT_EQ(achievements->rows[3].stateText.Get()->text, "Bloqueado");
    EXPECT_FALSE(m.Button("NewGameButton")->CanPress()) << "the menu waits under it";
    m.w.StepFrames(2);
    achievements->OnUiBack();
    // The screen is given a second to close before the test looks for it and asks whether the menu
    // answers again.
    m.w.StepSeconds(1);
    EXPECT_EQ(m.w.world().FindObjectOfType<game::AchievementsScreen>(), nullptr);
    EXPECT_TRUE(m.Button("NewGameButton")->CanPress());

    menu->ShowLeaderBoard();
    auto* board = m.w.world().FindObjectOfType<game::LeaderboardScreen>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->rowTexts[0].Get()->text, "1. Tú  75");
    // A dash fills a place that has no entry; a row kept for the score of 40 would stand here.
    EXPECT_EQ(board->rowTexts[1].Get()->text, "2. -") << "one row per player, with their best";
    EXPECT_EQ(board->bestText.Get()->text, "Tu mejor: 75");
}

TEST(SpeechBubble, AReloadOfItsFloorKeepsItWhereItWas_AnotherFloorEndsIt) {
    Menu m;
    m.Load(SceneId::Floor1);
    ASSERT_TRUE(m.InPlayOn("Floor1"));
    auto* bubble = m.w.world().FindObjectOfType<game::DialogueUI>();
    ASSERT_NE(bubble, nullptr) << "Floor1 places the hero's speech bubble";
    // The Ref turns false once its object is destroyed, which a plain pointer cannot tell, so it
    // is what the checks after each load ask.
    engine::Ref<game::DialogueUI> kept = bubble;
    // Time for the bubble to take up at least one line, so that an index kept over the reload
    // differs from the 0 of a fresh start.
    m.w.StepSeconds(2);
    int index = bubble->currentIndex;
    EXPECT_GE(index, 1);
    m.gm->gameState = game::GameState::GameOver;
    m.gm->RestartGame();
    ASSERT_TRUE(m.InPlayOn("Floor1"));
    ASSERT_TRUE(kept) << "the same bubble";
    EXPECT_EQ(m.w.world().FindObjectsOfType<game::DialogueUI>().size(), 1u) << "the reloaded floor's own gave way";
    // Not below the index from before: the lines go on from where they were, and more may have
    // been taken up since.
    EXPECT_GE(kept.Get()->currentIndex, index);
    m.Load(SceneId::Floor2);
    ASSERT_TRUE(m.InPlayOn("Floor2"));
    EXPECT_FALSE(kept) << "Floor1's bubble stays behind";
}
