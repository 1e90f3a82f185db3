// The chapter catalogue, the chapter screen that reads it, and the overlays' fades.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/LevelRepository.h"
#include "game/scenes/SceneManager2.h"
#include "game/ui/LevelScreen.h"
#include "game/ui/LoadingScreenController.h"
#include "game/scenes/SceneLoadingFixture.h"

using game::LevelId;
using scene_testing::Loader;

TEST(LevelCatalogue, LevelsAreFoundByIdentifierAndUnknownOnesAreEmpty) {
    EXPECT_EQ(game::LevelRepository::GetLevelData(LevelId::BeastTower).levelName, "The Beast Tower");
    EXPECT_EQ(game::LevelRepository::GetLevelData(LevelId::TheMountains).levelName, "The Mountains");
    // An unknown level is no error here: the caller gets an entry with id 0 and empty texts, and
    // has to check for that itself.
    game::LevelData none = game::LevelRepository::GetLevelData(static_cast<LevelId>(266));
    EXPECT_EQ(static_cast<int>(none.levelId), 0);
    EXPECT_EQ(none.levelName, "");
    EXPECT_EQ(none.levelDescription, "");
    EXPECT_EQ(game::LevelRepository::GetAllLevels().size(), 10u);
    // The addresses are compared, not the contents: the list is one object handed out by
    // reference, so callers may keep that reference.
    EXPECT_EQ(&game::LevelRepository::GetAllLevels(), &game::LevelRepository::GetAllLevels()) << "shared";
}

TEST(LevelCatalogue, ChaptersTwoToTenHaveTheirNumeralsAndEveryOtherIsOne) {
    // "I" is also the answer outside 2 to 10, so 0 and 11 both give it; 11 does not become "XI".
    const std::pair<int, const char*> cases[] = {{0, "I"}, {1, "I"}, {2, "II"}, {4, "IV"}, {9, "IX"}, {10, "X"}, {11, "I"}};
    for (auto [n, numeral] : cases) EXPECT_EQ(game::LevelScreen::RomanNumeral(n), numeral) << n;
}

namespace {
// A chapter screen put together by hand in the main screen's scene, with a map of two points: the
// Cursed Forest at x 1 and the Village at x 4. A level without a point, such as BigRoom, is
// therefore not on the map.
struct ChapterScreen {
    Loader f;
    game::LevelScreen* screen = nullptr;
    engine::UiText* chapter = nullptr;
    engine::UiText* name = nullptr;
    explicit ChapterScreen(LevelId level) {
        f.Load(game::SceneId::MainScreen, 1);
        engine::GameObject* go = f.w.Create("LevelScreen");
        go->AddComponent<engine::Canvas>();
        // Makes a child of the screen with a text and, on the same object, the writer that types
        // into it. The writer is returned for the screen's field and the text goes out through the
        // reference, for the tests to read.
        auto line = [&](const char* n, engine::UiText*& text) {
            engine::GameObject* child = f.w.world().CreateGameObject(n, {}, {}, go->transform());
            text = child->AddComponent<engine::UiText>();
            return child->AddComponent<game::TextWriterUI>();
        };
        game::TextWriterUI* chapterWriter = line("Chapter", chapter);
        game::TextWriterUI* nameWriter = line("Name", name);
        // A mark to tell an untouched line from one cleared or typed over.
        chapter->SetText("old");
        engine::GameObject* hand = f.w.Create("Hand");
        screen = go->AddComponent<game::LevelScreen>();
        screen->handIndicatorController = hand->AddComponent<game::HandIndicatorController>();
        screen->chapterText = chapterWriter;
        screen->levelNameText = nameWriter;
        for (auto [id, x] : {std::pair{LevelId::CursedForest, 1.0f}, std::pair{LevelId::TheVillage, 4.0f}}) {
            engine::GameObject* point = f.w.Create("Point", {x, 2, 0});
            screen->levelPoints.push_back({point->transform(), id});
        }
        // The last field to be filled, before a test steps a frame: after the first frame the
        // chapter number and the hand's place are already worked out from these fields.
        screen->currentLevelId = level;
    }
};
}  // namespace

TEST(LevelCatalogue, TheChapterScreenTypesTheChapterAndItsNameThenAsksForTheLevel) {
    ChapterScreen s(LevelId::TheVillage);
    s.f.w.StepFrames(1);
    EXPECT_EQ(s.screen->chapterNumber, 2);
    EXPECT_FLOAT_EQ(s.screen->handIndicatorController.Get()->transform()->position().x, 4);
    s.f.w.StepSeconds(0.1);
    // Four of the ten characters of "Chapter II" after one frame and 0.1 s. The count hangs on the
    // typing speed and the frame step, so a change to either moves it.
    EXPECT_EQ(s.chapter->text.size(), 4u) << "typed a letter at a time: " << s.chapter->text;
    s.f.w.StepSeconds(1);
    EXPECT_EQ(s.chapter->text, "Chapter II");
    EXPECT_EQ(s.name->text, "The Village");
    s.f.w.StepSeconds(1.2);
    EXPECT_EQ(s.f.helper->GetSceneToLoad(), game::SceneId::Floor3) << "the level's first floor";
    // The chapter is announced already: the loader doesn't put a second title over its overlay.
    bool secondTitle = false;
    // The condition doubles as a watch: it runs again while the load goes on, and the flag stays
    // set once a title was seen. Looking afterwards would be too late, as the overlay is gone by
    // then.
    ASSERT_TRUE(s.f.StepUntil([&] {
        auto* overlay = s.f.w.world().FindObjectOfType<game::LoadingScreen>();
        secondTitle = secondTitle || (overlay && overlay->GetComponentInChildren<game::LevelScreen>(true));
        return s.f.Active() == "Floor3" && s.f.gm->InGame();
    }));
    EXPECT_FALSE(secondTitle);
}

TEST(LevelCatalogue, ALevelNotOnTheMapTypesNothingAndLoadsNothing) {
    ChapterScreen s(LevelId::BigRoom);
    // A scene set beforehand as a mark. Floor3 is the Village's, so a request for the big room
    // would replace it.
    s.f.helper->sceneToLoad = game::SceneId::Floor3;
    // Well past the 2.3 s or so in which the Village's screen above has typed its lines and asked
    // for its floor.
    s.f.w.StepSeconds(4);
    EXPECT_EQ(s.chapter->text, "old");
    EXPECT_EQ(s.name->text, "");
    EXPECT_EQ(s.f.helper->GetSceneToLoad(), game::SceneId::Floor3);
}

TEST(LevelCatalogue, TheSimpleOverlayFadesInOverAboutOneAndAHalfSecondsAndOutWhenTold) {
    Loader f;
    game::LoadingScreenController* overlay = game::LoadingScreenController::instance();
    ASSERT_NE(overlay, nullptr);
    engine::GameObject* container = overlay->container.Get();
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(container->activeSelf());
    overlay->StartRoutine(overlay->ShowScreen());
    EXPECT_TRUE(f.w.Log().Contains("FadeIn"));
    // With the next step this brackets the end of the fade: not full at 1.3 s, full at 1.5 s.
    f.w.StepSeconds(1.3);
    EXPECT_LT(overlay->canvasGroup.Get()->alpha, 1);
    f.w.StepSeconds(0.2);
    EXPECT_EQ(overlay->canvasGroup.Get()->alpha, 1);
    // Starts the fade out. Once it is through, the container is switched off again, as it was
    // before the first fade.
    overlay->OnSceneLoaded();
    f.w.StepSeconds(1.5);
    EXPECT_EQ(overlay->canvasGroup.Get()->alpha, 0);
    EXPECT_FALSE(container->activeSelf());
}

TEST(LevelCatalogue, EachLoadRunsOnAFreshLoadingScreen) {
    Loader f;
    f.Load(game::SceneId::Floor2);
    // The load before has finished and taken its overlay with it, so the one found below can't be
    // left over from it.
    EXPECT_EQ(f.w.world().FindObjectOfType<game::LoadingScreen>(true), nullptr);
    f.helper->LoadScene(game::SceneId::Floor3);
    f.w.StepSeconds(0.3);
    EXPECT_NE(f.w.world().FindObjectOfType<game::LoadingScreen>(), nullptr) << "made again from its template";
}

TEST(LevelCatalogue, TheMinimalLoaderWaitsLoadsWaitsAgainAndTellsItsListener) {
    Loader f;
    game::SceneManager2* loader = game::SceneManager2::instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->gameObject()->name, "SceneManager");
    EXPECT_EQ(game::SceneManager2::instance(), loader) << "one, kept";
    // Gives the loader its listener, the overlay whose "FadeOut" in the log shows below that it
    // was told.
    loader->InitializeComponent(game::LoadingScreenController::instance());
    loader->LoadScene(game::SceneId::Floor3);
    f.w.StepSeconds(1.9);
    EXPECT_NE(f.Active(), "Floor3") << "2 s before the load";
    // 2.2 s in all, just past the wait of 2 s; the listener's own wait has begun but is far from
    // over.
    f.w.StepSeconds(0.3);
    EXPECT_EQ(f.Active(), "Floor3");
    EXPECT_FALSE(f.w.Log().Contains("FadeOut"));
    // 5.2 s in all: the load came at about 2 s and the listener is due 3 s later, at about 5 s.
    f.w.StepSeconds(3);
    EXPECT_TRUE(f.w.Log().Contains("FadeOut")) << "the listener is told 3 s after the load";
}
