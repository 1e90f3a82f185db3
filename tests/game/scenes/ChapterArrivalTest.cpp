// Arriving in a chapter: the chapter's title over the loading overlay when a load enters
// another chapter than the scene it leaves, and nothing else of the arrival changed by it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/ui/LevelScreen.h"
#include "game/ui/ScreenInGameController.h"

using game::SceneId;
using scene_testing::Loader;

namespace {

// What a load showed of the chapter title, watched frame by frame until the hero is back in
// control.
struct TitleWatch {
    bool shown = false;
    float overlayAlphaWhenShown = 0;
    bool floorTitleUnderIt = false;  // the floor's title was drawn while the overlay was up
    std::string chapter, name;
    engine::Vector2 handAnchor{}, pointAnchor{};

    bool Run(Loader& f, const std::string& scene, double maxSeconds = 14) {
        return f.StepUntil(
            [&] {
                Frame(f);
                return f.Active() == scene && f.gm->InGame() && !f.w.world().FindObjectOfType<game::LoadingScreen>(true);
            },
            maxSeconds);
    }
    void Frame(Loader& f) {
        auto* overlay = f.w.world().FindObjectOfType<game::LoadingScreen>();
        if (overlay)
            if (auto* hud = game::ScreenInGameController::Existing())
                if (engine::UiText* t = hud->levelText.Get(); t && t->Visible()) floorTitleUnderIt = true;
        game::LevelScreen* title = overlay ? overlay->GetComponentInChildren<game::LevelScreen>() : nullptr;
        if (!title) return;
        if (!shown) overlayAlphaWhenShown = engine::CanvasGroup::EffectiveAlpha(*overlay->gameObject());
        shown = true;
        chapter = Text(title->chapterText.Get());
        name = Text(title->levelNameText.Get());
        if (auto* hand = title->handIndicatorController.Get())
            if (auto* e = hand->handContainer.Get()->gameObject()->GetComponent<engine::UiElement>()) handAnchor = e->anchor;
        if (engine::Transform* point = title->currentLevelPointData.transformPoint.Get())
            pointAnchor = point->gameObject()->GetComponent<engine::UiElement>()->anchor;
    }
    static std::string Text(game::TextWriterUI* writer) {
        auto* t = writer ? writer->gameObject()->GetComponent<engine::UiText>() : nullptr;
        return t ? t->text : "?";
    }
};

// Up through the floor door, as a player does: in front of it, pressing up.
void EnterTheFloorDoor(Loader& f) {
    game::ScenePortal* door = f.Door(false);
    engine::Vector3 at = door->transform()->position();
    f.Hero()->UpdatePosition({at.x, at.y});
    f.w.StepFrames(2);
    f.w.Input().ScriptAxis("Vertical", 1);
    ASSERT_TRUE(f.StepUntil([&] { return f.w.Log().Contains("OpenDoor 4"); }, 2)) << "the door opened";
    f.w.Input().ScriptAxis("Vertical", 0);
}

}  // namespace

// Floor2 is the Cursed Forest's last floor: its door leads into the Village. The title comes
// over the overlay once that is up; the hero, the slot and the doors' numbers are as on any
// other arrival, and the floor's own title comes after the overlay is gone.
TEST(ChapterArrival, TheDoorOutOfAChaptersLastFloorShowsTheNextChapterOverTheOverlay) {
    Loader f;
    f.Load(SceneId::Floor2);
    ASSERT_TRUE(f.gm->InGame());
    engine::Ref<engine::GameObject> hero = f.Hero()->gameObject();
    f.Hero()->TakeDamage(5);
    int health = f.Hero()->GetHealth();
    f.w.StepSeconds(2);  // over the blow
    ASSERT_NO_FATAL_FAILURE(EnterTheFloorDoor(f));
    TitleWatch watch;
    ASSERT_TRUE(watch.Run(f, "Floor3")) << f.w.Log().Dump();

    EXPECT_EQ(f.Active(), "Floor3");
    EXPECT_TRUE(watch.shown);
    EXPECT_EQ(watch.overlayAlphaWhenShown, 1) << "over the overlay, once it is in";
    EXPECT_EQ(watch.chapter, "Chapter II");
    EXPECT_EQ(watch.name, "The Village");
    EXPECT_EQ(watch.handAnchor.y, watch.pointAnchor.y) << "the hand at the Village's point";
    EXPECT_EQ(watch.handAnchor.x, watch.pointAnchor.x);
    EXPECT_FALSE(watch.floorTitleUnderIt);
    EXPECT_TRUE(f.w.Log().Contains("Floor title: Floor 3"));
    f.w.StepSeconds(1);
    EXPECT_TRUE(game::ScreenInGameController::Existing()->levelText.Get()->Visible()) << "then the floor's title";

    EXPECT_TRUE(hero) << "the same hero";
    EXPECT_EQ(f.Hero()->GetHealth(), health);
    EXPECT_TRUE(f.Hero()->isControlable);
    EXPECT_NEAR(f.HeroAt().x, f.Door(true)->GetSpawnPosition().x, 0.05f);
    EXPECT_EQ(f.SlotScene(), SceneId::Floor3);
    EXPECT_EQ(f.Door(true)->floorText.Get()->text, "Floor 2");
    EXPECT_EQ(f.Door(false)->floorText.Get()->text, "Floor 4");
    EXPECT_EQ(f.Door(false)->sceneId, SceneId::Floor4);
    EXPECT_EQ(f.w.world().FindObjectOfType<game::LevelScreen>(true), nullptr) << "gone with the overlay";
    EXPECT_EQ(f.w.Log().CountErrors(), 0u) << f.w.Log().Dump();
}

// Which loads bring the title: entering a chapter from anywhere else, a new game and a
// continue from the menu included; not a floor of the same chapter, a reload or the menu.
TEST(ChapterArrival, OnlyALoadIntoAnotherChapterShowsItsTitle) {
    struct Case {
        const char* what;
        SceneId from;
        std::function<void(Loader&)> load;
        const char* chapter;  // null: no title
        const char* name;
        const char* language = "English";
    };
    auto load = [](SceneId id) { return [id](Loader& f) { f.helper->LoadScene(id); }; };
    const Case cases[] = {
        {"a new game or a continue, from the menu", SceneId::MainScreen, load(SceneId::Floor1), "Chapter I", "Cursed Forest"},
        {"in Spanish", SceneId::Floor2, load(SceneId::Floor3), "Capítulo II", "La Aldea", "Spanish"},
        {"a floor of the same chapter", SceneId::Floor1, load(SceneId::Floor2), nullptr, nullptr},
        {"the reload after a game over", SceneId::Floor3,
         [](Loader& f) {
             f.gm->gameState = game::GameState::GameOver;
             f.gm->RestartGame();
         },
         nullptr, nullptr},
        {"back to the menu", SceneId::Floor2, load(SceneId::MainScreen), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        Loader f;
        engine::Localization::SetLanguage(c.language);
        f.Load(c.from);
        c.load(f);
        TitleWatch watch;
        for (int i = 0; i < static_cast<int>(Loader::ArrivalSeconds * 60); ++i) {
            watch.Frame(f);
            f.w.StepFrames(1);
        }
        EXPECT_EQ(watch.shown, c.chapter != nullptr) << c.what;
        if (c.chapter) {
            EXPECT_EQ(watch.chapter, c.chapter) << c.what;
            EXPECT_EQ(watch.name, c.name) << c.what;
        }
    }
}

// A title still typing when the hero is due to step out holds the arrival until it is done,
// and the rest of the arrival follows as usual.
TEST(ChapterArrival, ATitleStillTypingHoldsTheOverlayUntilItIsDone) {
    Loader f;
    f.Load(SceneId::MainScreen);
    f.helper->LoadScene(SceneId::Floor1);
    game::LevelScreen* title = nullptr;
    ASSERT_TRUE(f.StepUntil([&] { return (title = f.w.world().FindObjectOfType<game::LevelScreen>()) != nullptr; }));
    title->delayLoadDuration = Loader::ArrivalSeconds + 2;
    f.w.StepSeconds(Loader::ArrivalSeconds);
    EXPECT_NE(f.w.world().FindObjectOfType<game::LoadingScreen>(), nullptr) << "held up";
    auto* sprite = f.Hero()->GetComponentInChildren<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->color.a, 0) << "the hero has not stepped out yet";
    f.w.StepSeconds(Loader::ArrivalSeconds);
    EXPECT_EQ(f.w.world().FindObjectOfType<game::LoadingScreen>(true), nullptr);
    EXPECT_EQ(sprite->color.a, 1);
    EXPECT_TRUE(f.gm->InGame());
}
