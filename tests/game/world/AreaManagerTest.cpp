#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "game/world/AreaManager.h"
#include "game/world/ArenaPeers.h"
#include "game/core/GameManager.h"
#include "game/world/BossAreaManager.h"
#include "game/world/BossFightActivator.h"
#include "WorldFixture.h"

using namespace engine;
using namespace game;
using world_testing::Box;
using world_testing::HeroAndCamera;

namespace {

// Serves for both kinds of rectangle, an area's offsets and the absolute bounds expected on the
// camera. For an object at (20, -1), offsets 0 to 30 and -1 to 13 become 20 to 50 and -2 to 12.
BoundaryData Offsets(float x0, float x1, float y0, float y1) {
    BoundaryData b;
    b.boundaryX = {x0, x1};
    b.boundaryY = {y0, y1};
    return b;
}

// A missing rectangle counts as different, so a camera without bounds fails the expectation
// instead of crashing the test. Comparing the floats exactly works because the tests use small
// whole numbers.
bool Same(const BoundaryData* a, const BoundaryData& b) {
    return a && a->boundaryX.min == b.boundaryX.min && a->boundaryX.max == b.boundaryX.max &&
           a->boundaryY.min == b.boundaryY.min && a->boundaryY.max == b.boundaryY.max;
}

// Stands in for the level manager: counts the music calls.
class LevelMusic : public Component, public IBossArenaMusic {
public:
    int inArea = 0, battles = 0;
    void InBossArea() override { ++inArea; }
    void StartBossBattle() override { ++battles; }
    void BossBattleOver() override {}
};

// A boss of a class of its own.
class TestBoss : public Component, public IEnemyWaking {
public:
    int woken = 0;
    void ActivateEnemy() override { ++woken; }
};

// An arena at x = 20 (its object at 20, -1): the arena from 20 to 50, the battle zone from 26 to 48.
struct Arena {
    HeroAndCamera f;
    BossAreaManager* arena = nullptr;
    LevelMusic* level = nullptr;
    RoomDoor* door = nullptr;
    // The level and the door exist before the arena, which is given the door, or null without one.
    // The frame at the end runs with the hero still left of x = 20, so each test starts from an
    // arena nobody has entered.
    explicit Arena(bool withDoor = true) {
        level = f.w.Spawn<LevelMusic>("Level");
        if (withDoor) door = f.w.Spawn<RoomDoor>("Door");
        GameObject* go = f.w.Create("Arena", {20, -1});
        arena = go->AddComponent<BossAreaManager>();
        arena->roomDoor = door;
        arena->boundaryData = Offsets(0, 30, -1, 13);
        arena->boundaryBossData = Offsets(6, 28, -1, 11);
        arena->targetMask = LayerMask::GetMask({"Player"});
        GameManager::instance()->gameState = GameState::InGame;
        f.w.StepFrames(1);
    }
    const BoundaryData* cameraBounds() { return f.controller->boundaryData.get(); }
};

}  // namespace

TEST(AreaManager, GivesItsRectangleToTheCameraWhileTheHeroIsInsideAndTakesItBack) {
    HeroAndCamera f;
    auto area = [&](const char* name, float x) {
        auto* a = f.w.Create(name, {x, -1})->AddComponent<AreaManager>();
        a->boundaryData = Offsets(0, 20, -1, 12);
        a->targetMask = LayerMask::GetMask({"Player"});
        return a;
    };
    AreaManager* left = area("Left", -10);
    AreaManager* right = area("Right", 10);
    f.w.StepFrames(1);
    EXPECT_TRUE(left->isTouching);
    EXPECT_FALSE(right->isTouching);
    EXPECT_TRUE(f.controller->BoundariesUpdated(left->boundariesInCamera));
    EXPECT_TRUE(Same(f.controller->boundaryData.get(), Offsets(-10, 10, -2, 11))) << "absolute";
    f.hero->UpdatePosition({15, -1});
    f.w.StepFrames(2);
    EXPECT_FALSE(left->boundariesUpdated);
    EXPECT_TRUE(f.controller->BoundariesUpdated(right->boundariesInCamera));
    // Another area takes the camera while the hero is still here: it is taken back next frame.
    f.controller->SetBoundaries(world_testing::Rect(-10, 10, -2, 11));
    f.w.StepFrames(1);
    EXPECT_TRUE(f.controller->BoundariesUpdated(right->boundariesInCamera));
    // A further frame places the camera under the regained bounds. The room runs from 10 to 30 and
    // half the view is 10, so both limits fall on 20, though the hero stands at 15.
    f.w.StepFrames(1);
    EXPECT_NEAR(f.cam().x, 20, 1e-4) << "framing the right room, as wide as the view";
}

TEST(BossAreaManager, EnteringTheArenaAndItsBattleZoneInOneFrameLeavesTheArenaOnTheCamera) {
    Arena a;
    // x = 30 lies in both the arena (20 to 50) and the battle zone (26 to 48), so one frame has to
    // handle both entries.
    a.f.hero->UpdatePosition({30, -1});
    a.f.w.StepFrames(1);
    EXPECT_TRUE(a.arena->inBossBattle);
    EXPECT_TRUE(Same(a.cameraBounds(), Offsets(20, 50, -2, 12))) << "the arena, not the battle zone";
    EXPECT_EQ(a.level->battles, 1);
    EXPECT_EQ(a.level->inArea, 1);
    EXPECT_FALSE(a.door->active) << "locked";
    a.f.w.StepSeconds(1);
    EXPECT_TRUE(Same(a.cameraBounds(), Offsets(20, 50, -2, 12)));
}

TEST(BossAreaManager, TheBattleZoneNarrowsTheCameraAndAReturnToTheArenaGivesItTheArenaAgain) {
    Arena a;
    a.f.hero->UpdatePosition({22, -1});
    a.f.w.StepFrames(2);
    EXPECT_TRUE(Same(a.cameraBounds(), Offsets(20, 50, -2, 12)));
    EXPECT_FALSE(a.arena->inBossBattle);
    a.f.hero->UpdatePosition({35, -1});
    a.f.w.StepFrames(2);
    EXPECT_TRUE(Same(a.cameraBounds(), Offsets(26, 48, -2, 10)));
    EXPECT_EQ(a.level->battles, 1);
    // Out and back in: the first entry again, with the arena's rectangle.
    a.f.hero->UpdatePosition({5, -1});
    a.f.w.StepFrames(2);
    EXPECT_FALSE(a.arena->boundariesUpdated);
    // The same spot narrowed the camera when the hero came from inside the arena. Coming from
    // outside, he enters arena and zone together, and the arena's rectangle stays even after the
    // second frame.
    a.f.hero->UpdatePosition({35, -1});
    a.f.w.StepFrames(2);
    EXPECT_EQ(a.level->inArea, 2) << "the music stops again";
    EXPECT_EQ(a.level->battles, 1) << "the battle began once";
    EXPECT_TRUE(Same(a.cameraBounds(), Offsets(20, 50, -2, 12)));
}

// Between floors the hero kept from the floor below stands where he was there until the
// arrival door takes him: inside the new floor's arena he locks nothing; at play he does.
TEST(BossAreaManager, AHeroNotAtPlayInsideTheArenaLocksNoDoorUntilThePlayBegins) {
    Arena a;
    // Set before the hero is moved, so no frame sees him inside the arena while the state is still
    // InGame.
    GameManager::instance()->gameState = GameState::Loading;
    a.f.hero->UpdatePosition({30, -1});
    a.f.w.StepFrames(2);
    EXPECT_TRUE(a.door->active);
    EXPECT_FALSE(a.arena->inBossBattle);
    EXPECT_EQ(a.level->battles, 0);
    GameManager::instance()->gameState = GameState::InGame;
    // He has not moved: the change of state alone lets the arena take him in, so his entry was not
    // used up during loading.
    a.f.w.StepFrames(1);
    EXPECT_FALSE(a.door->active) << "locked once at play";
    EXPECT_TRUE(a.arena->inBossBattle);
}

TEST(BossAreaManager, AnArenaWithoutADoorSaysSo) {
    Arena a(false);
    a.f.hero->UpdatePosition({22, -1});
    a.f.w.StepFrames(1);
    EXPECT_TRUE(a.f.w.Log().Contains("there is not door"));
    EXPECT_TRUE(Same(a.cameraBounds(), Offsets(20, 50, -2, 12)));
}

TEST(BossFightActivator, WakesTheBossOnceAndABossOfAnotherClassWithoutMarkingItUsed) {
    struct Case {
        const char* what;
        const char* templateComponent;  // the class the activator's template makes, or none
        bool marked;
    };
    const Case cases[] = {
        {"the boss is of the template's class", "TestBoss", true},
        {"no template: woken, not marked", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroAndCamera f;
        testing_support::ScratchContent content;
        // The template is only read for its class names.
        if (c.templateComponent)
            content.Write("Resources/Bosses/TestBoss.json",
                          std::string(R"({"name": "Boss", "components": [{"type": ")") + c.templateComponent + "\"}]}");
        auto* boss = f.w.Create("The Boss")->AddComponent<TestBoss>();
        // Static because its address is handed over: the string has to outlive the boss, which may
        // go on reading it.
        static const std::string className = "TestBoss";
        boss->SetClassName(&className);  // as the registry names its classes
        auto* door = f.w.Spawn<RoomDoor>("Door");
        BoxCollider2D* zone = Box(f.w, "Activator", {4, -1}, {1, 3}, {0, 1.5f}, "Trigger", true);
        auto* activator = zone->gameObject()->AddComponent<BossFightActivator>();
        activator->roomDoor = door;
        if (c.templateComponent) activator->enemyGameObject.path = "Bosses/TestBoss";
        f.w.Input().ScriptAxis("Horizontal", 1);
        f.w.StepSeconds(1.5);  // through the trigger
        EXPECT_EQ(boss->woken, 1);
        EXPECT_EQ(activator->bossWasActivated, c.marked);
        EXPECT_FALSE(door->active);
        f.w.Input().ScriptAxis("Horizontal", -1);
        f.w.StepSeconds(1.5);  // back through it
        // The mark is what stops a second waking. Marked, the count stays at 1; unmarked, the way
        // back through the trigger raises it from 1 to 2.
        EXPECT_EQ(boss->woken, c.marked ? 1 : 2);
    }
}
