/*
 * Runs the enemy activation components in a stepped world: a trigger zone that wakes its enemies
 * and puts them to sleep, a spawner that makes walkers on a delay, and a mover that sways an
 * object. The hero is teleported, so a test sets its position, steps a few frames for triggers and
 * probes to notice, and then asserts. The zone also depends on the GameManager singleton and wakes
 * nobody until the state is InGame, so the zone tests set that state themselves before stepping.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BehaviourFixtures.h"
#include "game/core/GameManager.h"
#include "game/enemies/activation/EnemyActivatorController.h"
#include "game/enemies/activation/EnemySpawnerController.h"
#include "game/enemies/activation/EnemyWaveStaticMovement.h"
#include "game/enemies/roster/TestWalkerController.h"

using namespace engine;
using namespace game;
using namespace behaviour_test;
using enemy_test::Ground;
using testing_support::TestWorld;

namespace {
// The box is centred on `at`, so {0, 2} with size {8, 4} covers x from -4 to 4 and y from 0 to 4.
// Enemies passed here go straight into the zone's list; Initialize on the returned activator is
// the other way in.
EnemyActivatorController* Zone(TestWorld& w, Vector3 at, Vector2 size, std::vector<EnemyGameObject*> enemies) {
    GameObject* zone = w.Create("Zone", at);
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = size;
    auto* activator = zone->AddComponent<EnemyActivatorController>();
    for (EnemyGameObject* e : enemies) activator->enemies.push_back(e);
    return activator;
}

// ASSERT_NE returns from this helper alone, which is why it must be void: with no manager the test
// is marked failed, but its caller carries on.
void SetGameState(GameState state) {
    GameManager* manager = GameManager::instance();
    ASSERT_NE(manager, nullptr);
    manager->gameState = state;
}
}  // namespace

TEST(EnemyActivator, WakesItsEnemiesOnceAndPutsThemToSleepDestroyingThoseMeantToGo) {
    TestWorld w;
    GameObject* hero = StandInHero(w, {-20, 0.5f});
    Ground(w, {0, -0.5f}, {60, 1});
    Lab* stays = LabEnemy(w, {-2, 0.02f}, LS::IdleEnemyState);
    Lab* goes = LabEnemy(w, {2, 0.02f}, LS::IdleEnemyState, [](Lab& l) { l.destroyOutOfScene = true; });
    Ref<EnemyGameObject> gone = static_cast<EnemyGameObject*>(goes);  // looked at once it may be freed
    // One enemy listed on the zone as a floor places it, one handed over by code.
    Zone(w, {0, 2}, {8, 4}, {stays})->Initialize(goes);
    SetGameState(GameState::InGame);
    w.StepFrames(2);
    EXPECT_FALSE(stays->active);  // asleep until the hero comes in
    ASSERT_NE(gone.Get(), nullptr);
    const int idlesBefore = stays->GetTimesStateExecuted(LS::IdleEnemyState);

    // Both visits compare with the same baseline, so a second wake that started the state again
    // would give idlesBefore + 2 and fail.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "second visit");
        hero->transform()->SetPosition({0, 0.5f});
        w.StepFrames(3);
        EXPECT_TRUE(stays->active);
        // Woken once: the first wake runs its start again, the second does not.
        EXPECT_EQ(stays->GetTimesStateExecuted(LS::IdleEnemyState), idlesBefore + 1);
        hero->transform()->SetPosition({-20, 0.5f});
        w.StepFrames(3);
        EXPECT_FALSE(stays->active);
        if (visit == 0) {
            EXPECT_EQ(gone.Get(), nullptr);  // it had been woken: sleeping destroys it
        }
    }
    EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
}

TEST(EnemyActivator, ABusyGameIsRetriedEverySecondWhileTheHeroStaysInside) {
    TestWorld w;
    StandInHero(w, {0, 0.5f});
    Ground(w, {0, -0.5f}, {30, 1});
    Lab* e = LabEnemy(w, {2, 0.02f}, LS::IdleEnemyState);
    EnemyActivatorController* zone = Zone(w, {0, 2}, {8, 4}, {e});
    SetGameState(GameState::Loading);
    w.StepFrames(3);
    EXPECT_FALSE(e->active);
    EXPECT_FALSE(zone->GetComponent<Collider2D>()->enabled());  // off for the retry
    // Long enough for one retry at the one-second interval. The later wait of 1.1 s also exceeds
    // the interval, so a retry falls inside it wherever in the cycle the state changes.
    w.StepSeconds(1.5);
    EXPECT_FALSE(e->active);  // tried again: still not in the game
    SetGameState(GameState::InGame);
    w.StepSeconds(1.1);
    EXPECT_TRUE(e->active);
}

TEST(EnemySpawner, MakesAnEnemyEveryDelayWhileTheHeroStaysAndStartsAfreshOnReentry) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> visits;  // the hero inside from, to (seconds)
        float until;
        size_t made;
    };
    // The delay is 4 s. Coming back at 3.5 s must put the first enemy at 7.5 s, which the last two
    // rows bracket at 7.4 and 7.6; a delay that kept the first 3 s would spawn at 4.5 s and break
    // the third row.
    const Case cases[] = {
        {"inside for 9 s: at 4 and 8", {{0, 9}}, 9, 2},
        {"out at 3 s: none", {{0, 3}}, 9, 0},
        {"out at 3, in again at 3.5: the delay restarts", {{0, 3}, {3.5f, 20}}, 7.4f, 0},
        {"... and the first comes 4 s after re-entry", {{0, 3}, {3.5f, 20}}, 7.6f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        GameObject* hero = StandInHero(w, {-30, 0.5f});
        Ground(w, {0, -0.5f}, {100, 1});
        GameObject* spawnerObject = w.Create("Spawner", {0, 0.05f});
        auto* spawner = spawnerObject->AddComponent<EnemySpawnerController>();
        spawner->activatorChecker = enemy_test::Probe(spawnerObject, "Area", {0, 1}, LayerCheckerType::Square, 0, 0,
                                                      {"Player"}, {10, 3});
        spawner->enemyToSpawn = {"Enemies/TestWalker"};
        // Rounded, since a float product such as 7.6 * 60 can fall just under 456 and a plain cast
        // would then drop a frame.
        const int frames = static_cast<int>(std::lround(c.until * 60));
        for (int f = 0; f < frames; ++f) {
            const float t = f / 60.0f;
            bool inside = false;
            for (auto [from, to] : c.visits) inside = inside || (t >= from && t < to);
            hero->transform()->SetPosition({inside ? 3.0f : -30.0f, 0.5f});
            w.StepFrames(1);
        }
        std::vector<TestWalkerController*> made = w.world().FindObjectsOfType<TestWalkerController>();
        EXPECT_EQ(made.size(), c.made);
        for (TestWalkerController* m : made) EXPECT_FALSE(m->GetIsLookingRight());  // facing left unless told
    }
}

TEST(EnemyWaveStaticMovement, SwaysAboutItsParentsOriginAndGlidesBackWhenStopped) {
    TestWorld w;
    GameObject* parent = w.Create("Enemy", {5, 5});
    GameObject* sprite = w.world().CreateGameObject("Sprite", {}, {}, parent->transform());
    sprite->transform()->SetLocalPosition({1, 0.5f, 0});
    auto* wave = sprite->AddComponent<EnemyWaveStaticMovement>();
    wave->moveSpeed = 2;
    wave->amplitude = 0.4f;
    wave->StartMove();
    // Both start outside the sway of -0.4 to 0.4, so the first sample replaces them. Four seconds
    // at moveSpeed 2 is 8 radians, more than a full turn of 6.28, so both extremes are seen.
    float yMin = 1, yMax = -1;
    for (int i = 0; i < 60 * 4; ++i) {
        w.StepFrames(1);
        Vector3 local = sprite->transform()->localPosition();
        ASSERT_EQ(local.x, 0);  // the placed x is not kept while swaying
        // The phase comes from the game clock, not from the moment StartMove was called.
        ASSERT_NEAR(local.y, std::cos(Time::time() * 2) * 0.4f, 1e-4);
        yMin = std::min(yMin, local.y);
        yMax = std::max(yMax, local.y);
    }
    EXPECT_NEAR(yMax - yMin, 0.8f, 0.01f);
    wave->StopMove();
    w.StepSeconds(2);
    EXPECT_FALSE(wave->returnInitialPos);
    EXPECT_LT((Vector2(sprite->transform()->localPosition()) - Vector2{1, 0.5f}).Magnitude(), 0.1f);

    // With its body it sways by velocity, and stopping stills the body.
    GameObject* flyer = w.Create("Flyer", {0, 5});
    auto* body = flyer->AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    flyer->AddComponent<CircleCollider2D>();
    auto* bodyWave = flyer->AddComponent<EnemyWaveStaticMovement>();
    bodyWave->useRigidBody = true;
    bodyWave->amplitude = 0.5f;
    bodyWave->StartMove();
    w.StepFrames(1);
    EXPECT_NEAR(body->velocity().y, std::cos(Time::time()) * 0.5f, 1e-3);
    // No frame is stepped between the stop and the check, so StopMove itself has to clear the
    // velocity.
    bodyWave->StopMove();
    EXPECT_EQ(body->velocity(), (Vector2{}));
}
