// Scene changes through the scene loader: the arrival at a floor door, the slot's floor, the
// reload, menus, loads started together, and the fallbacks for scenes
// that are not there.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/player/JoysticksUIController.h"
#include "game/scenes/ISceneArrivalPeers.h"
#include "game/scenes/SceneLoadingFixture.h"

using game::SceneId;
using scene_testing::Loader;

namespace {

}  // namespace

TEST(SceneLoading, EveryArrivalPlacesTheHeroAtTheArrivalDoorRecordsTheSlotAndHandsBackControl) {
    Loader f;
    // Both floors share one loader, so the second arrival starts from Floor2 with the hero already
    // there, and the log counts below add up over the two.
    for (SceneId floor : {SceneId::Floor2, SceneId::Floor3}) {
        std::string name(engine::EnumName(floor));
        // Set by hand because the loader is called directly, without a door; InGame below then
        // shows that the arrival itself changed the state.
        f.gm->gameState = game::GameState::Loading;  // as a door leaves it
        f.Load(floor);
        ASSERT_EQ(f.Active(), name) << f.w.Log().Dump();
        EXPECT_EQ(f.SlotScene(), floor) << "continue resumes at the floor last entered";
        game::ScenePortal* arrival = f.Door(true);
        ASSERT_NE(arrival, nullptr);
        EXPECT_NEAR(f.HeroAt().x, arrival->GetSpawnPosition().x, 0.05f);
        EXPECT_TRUE(f.gm->InGame());
        EXPECT_TRUE(f.Hero()->isControlable);
        EXPECT_EQ(f.Hero()->GetComponentInChildren<engine::SpriteRenderer>()->color.a, 1.0f) << "faded back in";
        // Dropping the five letters of "Floor" leaves the number: "Floor2" gives "Floor title:
        // Floor 2".
        EXPECT_TRUE(f.w.Log().Contains("Floor title: Floor " + name.substr(5)));
        EXPECT_EQ(f.w.world().FindObjectOfType<game::LoadingScreen>(true), nullptr) << "the overlay is gone";
    }
    EXPECT_EQ(f.w.Log().Count("systemLanguageEnglish"), 2u);
    EXPECT_EQ(f.w.Log().CountErrors(), 0u) << f.w.Log().Dump();
}

TEST(SceneLoading, SpanishPlayersSeePisoAsTheFloorTitle) {
    Loader f;
    // This has to follow the fixture, whose constructor sets English; its destructor resets the
    // language for the next test.
    engine::Localization::SetLanguage("Spanish");
    f.Load(SceneId::Floor2);
    EXPECT_TRUE(f.w.Log().Contains("Floor title: Piso 2")) << f.w.Log().Dump();
}

TEST(SceneLoading, AReloadResetsTheHeroAndPutsItAtTheArrivalDoorAgain) {
    Loader f;
    f.Load(SceneId::Floor2);
    f.Hero()->TakeDamage(5);
    f.Hero()->UpdatePosition({20, -13});
    f.Load(SceneId::Floor3);
    // The hero had 20 before the 5 points of damage, and a load that reset it would not show 15.
    EXPECT_EQ(f.Hero()->GetHealth(), 15) << "a new floor is no reload: the hero keeps its health";
    // Moved away from the door, so the position check after the restart can't pass just because
    // the hero stayed where it was.
    f.Hero()->UpdatePosition({20, -13});
    f.gm->gameState = game::GameState::GameOver;
    f.gm->RestartGame();
    f.w.StepSeconds(Loader::ArrivalSeconds);
    EXPECT_EQ(f.Active(), "Floor3");
    EXPECT_EQ(f.Hero()->GetHealth(), 1) << "reborn with one health";
    EXPECT_NEAR(f.HeroAt().x, f.Door(true)->GetSpawnPosition().x, 0.05f);
    EXPECT_TRUE(f.gm->InGame()) << "the reload's SceneLoaded ends the game over";
}

TEST(SceneLoading, AMenuSceneNeverHandsTheGameBack) {
    Loader f;
    f.Load(SceneId::Floor2);
    // An arrival at a floor would turn this into InGame, so finding GameOver afterwards shows that
    // the menu took the other path.
    f.gm->gameState = game::GameState::GameOver;
    f.Load(SceneId::MainScreen);
    EXPECT_EQ(f.Active(), "MainScreen");
    EXPECT_EQ(f.gm->GetGameState(), game::GameState::GameOver) << "no SceneLoaded after a menu";
    // The menu isn't recorded in the slot, so continuing still leads to the last floor.
    EXPECT_EQ(f.SlotScene(), SceneId::Floor2);
}

TEST(SceneLoading, TwoLoadsStartedTogetherBothRunToTheirEnd) {
    Loader f;
    f.helper->LoadScene(SceneId::Floor2);
    // No frame is stepped between the two requests, so the second comes while the first is still
    // under way.
    f.helper->LoadScene(SceneId::Floor3);
    f.w.StepSeconds(Loader::ArrivalSeconds + 2);
    EXPECT_EQ(f.Active(), "Floor3") << "the later request's scene";
    EXPECT_EQ(f.w.Log().Count("systemLanguage"), 2u) << "both loads went on past the load\n" << f.w.Log().Dump();
    EXPECT_EQ(f.w.Log().CountErrors(), 0u) << "an overtaken load is no failure\n" << f.w.Log().Dump();
    EXPECT_TRUE(f.gm->InGame());
}

TEST(SceneLoading, ScenesThatAreNotThereEndAtTheMainScreenWithAnError) {
    struct Case {
        const char* what;
        SceneId request;
        const char* error;
    };
    const Case cases[] = {
        {"a floor with no scene", SceneId::Floor20, "There is no scene Floor20"},
        {"a number that is no scene", static_cast<SceneId>(999), "There is no scene number 999"},
    };
    for (const Case& c : cases) {
        // A fresh loader for each case keeps the errors logged by one from satisfying the check of
        // the next.
        Loader f;
        // Starting on a floor means the main screen can only be reached through the fallback.
        f.Load(SceneId::Floor2);
        f.Load(c.request);
        EXPECT_EQ(f.Active(), "MainScreen") << c.what;
        EXPECT_TRUE(f.w.Log().Contains(c.error)) << c.what << "\n" << f.w.Log().Dump();
        EXPECT_EQ(f.w.world().FindObjectOfType<game::LoadingScreen>(true), nullptr) << c.what << ": not stuck";
    }
}

TEST(SceneLoading, ASaveWhoseFloorIsOutOfRangeContinuesAtTheMainScreen) {
    Loader f;
    auto* save = game::SaveSystem::instance();
    // Saving accepts the number as it is and reports success; the bad value only matters once the
    // slot is continued.
    ASSERT_TRUE(save->SaveCurrentScene(game::SlotId::Slot0, static_cast<SceneId>(5000)));
    f.Load(save->LoadCurrentScene());
    EXPECT_EQ(f.Active(), "MainScreen");
    EXPECT_GE(f.w.Log().CountErrors(), 1u);
}

TEST(SceneLoading, AFloorWithoutAnArrivalDoorStillHandsTheHeroBack) {
    Loader f;
    f.Load(SceneId::Floor2);
    // The helper is called directly because the fixture's Load would step through the whole
    // arrival and leave no moment to remove the door.
    f.helper->LoadScene(SceneId::Floor3);
    // The door goes as soon as the floor is in, before the loader looks for it.
    ASSERT_TRUE(f.StepUntil([&] { return f.Active() == "Floor3"; }));
    // StepUntil returned on the first check that saw Floor3 active, before stepping another frame,
    // so the loader has not yet got to the door.
    f.w.world().Destroy(f.Door(true)->gameObject());
    f.w.StepSeconds(Loader::ArrivalSeconds);
    EXPECT_TRUE(f.w.Log().Contains("The floor Floor3 has no door with a spawn position")) << f.w.Log().Dump();
    EXPECT_TRUE(f.gm->InGame());
    EXPECT_TRUE(f.Hero()->isControlable);
    EXPECT_EQ(f.w.world().FindObjectOfType<game::LoadingScreen>(true), nullptr);
}

// A phone build: the touch controls come up with the floor, and the hero walks with them.
TEST(SceneLoading, OnAndroidTheFirstFloorBringsTheTouchControlsAndTheHeroWalks) {
    // Forced before the fixture exists, since its constructor fetches the game manager, which must
    // already report Android. The inner block destroys the fixture before the platform is put
    // back.
    engine::Application::ForcePlatform(engine::RuntimePlatform::Android);
    {
        Loader f;
        ASSERT_EQ(f.gm->GetPlatformId(), game::PlatformId::Android);
        f.Load(SceneId::Floor2);
        EXPECT_NE(f.w.world().FindObjectOfType<game::JoysticksUIController>(), nullptr);
        float x0 = f.HeroAt().x;
        // The pointer stays down through the second of stepping, as nothing lifts it until
        // ReleaseAll; the hero must cover more than 2 units in that time.
        f.w.Input().PointerEvent(1, {0.22f, 0.78f}, true);  // the d-pad, pushed right
        f.w.StepSeconds(1);
        EXPECT_GT(f.HeroAt().x, x0 + 2) << f.w.Log().Dump();
        f.w.Input().ReleaseAll();
    }
    engine::Application::ForcePlatform(std::nullopt);
}
