/*
 * Runs the game manager in a small simulated world and checks the states it moves through, the
 * platform it settles on and what it passes to the HUD and the hero. Templates and scenes are
 * written as JSON before the world that loads them exists. Asking for instance() then brings the
 * manager into being, and stepping frames, 60 to a second, lets Start, timers and removals happen.
 * The last two tests cover door colours and tags, and the lookup by which a singleton is found in
 * a scene or made from its template.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Advertising.h"
#include "engine/platform/Application.h"
#include "game/core/GameManager.h"
#include "game/core/GameManagerPeers.h"
#include "game/core/Utils.h"
#include "game/player/JoysticksUIController.h"
#include "game/player/PickUpGameObject.h"
#include "game/scenes/SceneHelper.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::ScratchContent;
using testing_support::TestWorld;

namespace {

// Writes calls of all three kinds into one list, so a test can check their order across kinds as
// well as their values.
class FakeHud : public Component, public IGameHud {
public:
    std::vector<std::string> calls;
    void UpdateHealth(int h) override { calls.push_back("health " + std::to_string(h)); }
    void UpdatePowerUpIcon(const SpriteRef& icon) override {
        // An empty reference is logged in words, which keeps a cleared icon apart from one with a
        // wrong path.
        calls.push_back(icon.empty() ? "icon hidden" : "icon " + icon.path.str());
    }
    void UpdatePowerUpAmount(int a) override { calls.push_back("amount " + std::to_string(a)); }
};

class FakeHero : public Component, public IControllableHero {
public:
    std::vector<bool> calls;
    void SetIsControlable(bool c) override { calls.push_back(c); }
};

class Potion : public PickUpGameObject {
public:
    void OnCollisionLayer(int) override {}
    void ObjectWasPickedUp(GameObject*) override {}
};

// Holds a forced platform for the length of a scope. The forced value is shared through
// Application, so the destructor has to clear it even when an ASSERT returns early; otherwise it
// would reach the next case.
class PlatformGuard {
public:
    explicit PlatformGuard(std::optional<RuntimePlatform> p) { Application::ForcePlatform(p); }
    ~PlatformGuard() { Application::ForcePlatform(std::nullopt); }
};

}  // namespace

TEST(GameManager, ComesFromItsTemplateAndIsInGameTwoSecondsAfterItsFirstFrame) {
    TestWorld w;
    GameManager* gm = GameManager::instance();
    ASSERT_NE(gm, nullptr) << w.Log().Dump();
    EXPECT_EQ(gm->GetGameState(), GameState::Loading);
    EXPECT_EQ(gm->GetPlatformId(), PlatformId::PC) << "the desktop build plays with the keyboard";
    EXPECT_EQ(gm->gameObject()->scene(), w.world().persistentScene());
    EXPECT_EQ(GameManager::instance(), gm);
    w.StepFrames(120);  // Start runs on frame 1, so the state turns on frame 121
    EXPECT_FALSE(gm->InGame());
    w.StepFrames(1);
    EXPECT_TRUE(gm->InGame());
}

TEST(GameManager, ASecondManagerInALaterSceneGivesWayButStillSetsUp) {
    ScratchContent content;
    content.Write("Resources/Game/GameManager.json",
                  R"({"name": "GameManager", "components": [{"type": "GameManager"}]})");
    content.Write("Scenes/Floor2.json",
                  R"({"objects": [{"name": "Extra GM", "components": [{"type": "GameManager", "fields": {"godMode": true}}]}]})");
    TestWorld w;
    auto& ads = static_cast<NoAdvertising&>(Advertising::Kit());
    // Read before the first instance() call, so the count covers both managers: one initialisation
    // by the template's, one by the newcomer, hence before + 2.
    int before = ads.initializations;
    GameManager* gm = GameManager::instance();
    gm->OpeningDoor();
    ASSERT_TRUE(w.LoadScene("Floor2"));
    EXPECT_EQ(ads.initializations, before + 2) << "the newcomer initialises the kit before it goes";
    // The managers are counted after a frame, which gives the newcomer's removal time to take
    // effect.
    w.StepFrames(1);
    EXPECT_EQ(w.world().FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_EQ(GameManager::instance(), gm);
    // godMode was set on the newcomer alone; the survivor must not take it over.
    EXPECT_FALSE(gm->GodMode());
}

TEST(GameManager, TouchControlsOnAndroidOutsideMenuScenes) {
    struct Case {
        std::optional<RuntimePlatform> platform;
        const char* templateFields;
        const char* scene;
        bool controls;
    };
    // The first two rows differ only in the scene, so it is the menu scene that withholds the
    // controls. The last two differ only in getRuntimePlatform: when false, the platformId field
    // decides and gives Android; when true, the desktop the test runs on wins over the same field
    // and no controls appear.
    const Case cases[] = {
        {RuntimePlatform::Android, R"({"getRuntimePlatform": true})", "MainScreen", false},
        {RuntimePlatform::Android, R"({"getRuntimePlatform": true})", "Floor1", true},
        {std::nullopt, R"({"getRuntimePlatform": false, "platformId": "Android"})", "Floor1", true},
        {std::nullopt, R"({"getRuntimePlatform": true, "platformId": "Android"})", "Floor1", false},
    };
    for (const Case& c : cases) {
        // The order of these locals matters. The platform is forced and the files are written
        // before the world is made, and destruction in reverse order ends the world while both are
        // still in force.
        PlatformGuard guard(c.platform);
        ScratchContent content;
        content.Write("Resources/Game/GameManager.json",
                      std::string(R"({"name": "GameManager", "components": [{"type": "GameManager", "fields": )") +
                          c.templateFields + "}]}");
        content.Write("Resources/Scenes/SceneHelper.json", R"({"components": [{"type": "SceneHelper"}]})");
        content.Write("Resources/UI/Screens/Joysticks.json", R"({"components": [{"type": "JoysticksUIController"}]})");
        // The scene is empty, so a joysticks controller found later can only have come from its
        // template.
        content.Write(std::string("Scenes/") + c.scene + ".json", R"({"objects": []})");
        TestWorld w;
        ASSERT_TRUE(w.LoadScene(c.scene));
        GameManager::instance()->OnNewSceneLoaded();
        EXPECT_EQ(w.world().FindObjectOfType<JoysticksUIController>() != nullptr, c.controls)
            << c.templateFields << " in " << c.scene << "\n" << w.Log().Dump();
    }
}

TEST(GameManager, RelaysToTheHudAndTheHero) {
    TestWorld w;
    auto* hud = w.Spawn<FakeHud>("hud");
    auto* hero = w.Spawn<FakeHero>("hero");
    GameManager* gm = GameManager::instance();
    // The fraction is dropped, not rounded: 7.9 reaches the HUD as 7.
    gm->SetPlayerHealth(7.9f);
    // A negative amount never reaches the HUD, so the list goes straight from the health to 2.
    // Zero sends the amount and then hides the icon as well, which is why one "icon hidden" stands
    // before the potion's picture.
    gm->SetPowerUpAmount(-1);
    gm->SetPowerUpAmount(2);
    gm->SetPowerUpAmount(0);
    auto* potion = w.Spawn<Potion>("potion");
    potion->uiIcon.path = "Sprites/potion.png";
    gm->SetPowerUpPicked(potion);
    // Null is a valid argument here and hides the icon.
    gm->SetPowerUpPicked(nullptr);
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"health 7", "amount 2", "amount 0", "icon hidden",
                                                    "icon Sprites/potion.png", "icon hidden"}));
    gm->OpeningDoor();
    EXPECT_EQ(gm->GetGameState(), GameState::Loading);
    gm->GameOver();
    EXPECT_EQ(gm->GetGameState(), GameState::GameOver);
    gm->SceneLoaded();
    EXPECT_TRUE(gm->InGame());
    // Three state changes give just two calls on the hero, one taking control away and one giving
    // it back, so the hero is not told of each change.
    EXPECT_EQ(hero->calls, (std::vector<bool>{false, true}));
}

TEST(GameManager, RestartReloadsTheFloorAndLeavesGameOverOnlyWhenItIsLoaded) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Floor1"));
    GameManager* gm = GameManager::instance();
    // A Ref turns false once its object is destroyed, and a new object of the same name does not
    // revive it. That makes it the sign that the old floor is gone.
    Ref<GameObject> room = w.world().Find("Ground");
    gm->GameOver();
    gm->RestartGame();
    EXPECT_EQ(gm->GetGameState(), GameState::GameOver);
    // The loader's overlay fades in first, then the floor is loaded afresh.
    for (int i = 0; i < 180 && room; ++i) w.StepFrames(1);
    // The wait gives up after 180 frames, three seconds, so a floor that is never unloaded fails
    // here instead of hanging the test.
    EXPECT_FALSE(room) << "the floor was loaded afresh";
    EXPECT_EQ(gm->GetGameState(), GameState::GameOver);
    w.StepSeconds(8);  // the arrival: 2 s, the door, the overlay out
    EXPECT_TRUE(gm->InGame());
    EXPECT_NE(w.world().Find("Ground"), nullptr);
}

TEST(Utils, ColoursOfDoorsAndPortals) {
    EXPECT_EQ(Utils::GetColorFromColorId(ColorId::Red), Color(1, 0, 0, 1));
    EXPECT_EQ(Utils::GetColorFromColorId(ColorId::Cyan), Color(0, 1, 1, 1));
    EXPECT_EQ(Utils::GetColorFromColorId(ColorId::Yellow), Color::yellow());
    // The blue channel comes from a byte, 199 of 255 or about 0.78, hence a tolerance in place of
    // an exact comparison.
    EXPECT_NEAR(Utils::GetColorFromColorId(ColorId::Purple).b, 199 / 255.0f, 1e-6);
    // Numbers outside the enum, above or below it, fall back to white.
    EXPECT_EQ(Utils::GetColorFromColorId(static_cast<ColorId>(7)), Color::white());
    EXPECT_EQ(Utils::GetColorFromColorId(static_cast<ColorId>(-1)), Color::white());
    EXPECT_TRUE(Utils::HasTag("Player", TagId::Player));
    // Tags are compared with regard to case.
    EXPECT_FALSE(Utils::HasTag("player", TagId::Player));
}

TEST(LazySingleton, FoundInTheScenesFirstElseMadeFromItsTemplateAndKept) {
    ScratchContent content;
    content.Write("Resources/Scenes/SceneHelper.json",
                  R"({"name": "From template", "components": [{"type": "SceneHelper"}]})");
    content.Write("Scenes/Floor5.json",
                  R"({"objects": [{"name": "Placed", "components": [{"type": "SceneHelper"}]}]})");
    content.Write("Scenes/Floor6.json", R"({"objects": []})");
    {
        // The inner block ends this world before the next one is made. The template is available
        // here too, and the two different names tell which source was used.
        TestWorld w;
        ASSERT_TRUE(w.LoadScene("Floor5"));
        SceneHelper* placed = SceneHelper::instance();
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->name(), "Placed") << "the one in the scene, not a new one";
        // Floor6 holds no helper, so a count of one means the placed helper was carried over and
        // none was made from the template beside it.
        ASSERT_TRUE(w.LoadScene("Floor6"));
        EXPECT_EQ(SceneHelper::instance(), placed) << "kept across the scene change";
        EXPECT_EQ(w.world().FindObjectsOfType<SceneHelper>().size(), 1u);
    }
    TestWorld w;
    // No scene with a helper is loaded in this world, which leaves the template as the source. The
    // name also shows that the first world's helper is not handed out again.
    SceneHelper* made = SceneHelper::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "From template");
    EXPECT_EQ(made->gameObject()->scene(), w.world().persistentScene());
}
