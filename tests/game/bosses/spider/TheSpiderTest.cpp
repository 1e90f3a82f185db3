#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/bosses/spider/TheSpiderController.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/projectiles/BallProjectile.h"
#include "game/world/IFinalBossStateReporter.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;
using SpiderState = TheSpiderController::SpiderState;

namespace {

constexpr float Tolerance = 0.2f;  // a move counts as arrived this close to its goal
constexpr float FloorY = -1;       // the test floor's top, where the hero stands
const Vector2 Perch{16, 7};

// Counts the bosses announced as gone, as the arena's opener would.
class GoneCounter : public Component, public IFinalBossStateReporter {
public:
    void FinalBossWasDestroyed() override { ++gone; }
    int gone = 0;
};

// The Spider made from its template above the test floor, woken as the arena's activator
// wakes it, with the hero standing on the floor at heroX. Records every phase it enters.
struct Hunt {
    TestWorld w;
    PlayerController* hero = nullptr;
    Ref<TheSpiderController> spider;
    Ref<GameObject> thread;
    std::set<std::uint64_t> websSeen;
    int webs = 0;
    struct Phase {
        SpiderState state;
        double at;  // seconds since waking
        Vector2 position;
    };
    std::vector<Phase> phases;
    double seconds = 0;

    explicit Hunt(float heroX, float idleExitTime = 1.5f) {
        Audio::SetBackend(nullptr);
        EXPECT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
        hero = PlayerController::instance();
        GameManager::instance()->gameState = GameState::InGame;
        PlaceHero(heroX, FloorY);
        w.StepFrames(2);
        GameObject* go = w.Instantiate("Bosses/Spider", {Perch.x, Perch.y, 0});
        EXPECT_NE(go, nullptr) << w.Log().Dump();
        spider = go ? go->GetComponent<TheSpiderController>() : nullptr;
        if (TheSpiderController* s = spider.Get()) {
            // Its creation already started an idle pause with the template's length: that
            // pause's timer goes, and waking starts the pause afresh.
            s->idleEnemyStateData.exitTime = idleExitTime;
            s->StopAllRoutines();
            thread = s->spiderWeb;
            s->ActivateEnemy();
            phases.push_back({s->spiderState, 0, At()});
        }
    }
    TheSpiderController* S() { return spider.Get(); }
    Vector2 At() { return Vector2(S()->transform()->position()); }
    void PlaceHero(float x, float y) {
        hero->transform()->SetPosition({x, y, 0});
        if (Rigidbody2D* body = hero->GetComponent<Rigidbody2D>()) body->SetVelocity({});
    }
    void Step() {
        w.StepFrames(1);
        seconds += 1.0 / 60;
        for (BallProjectile* p : w.world().FindObjectsOfType<BallProjectile>())
            if (p->gameObject()->name == "SpiderWeb" && websSeen.insert(p->gameObject()->GetInstanceID()).second) ++webs;
        if (S() && S()->spiderState != phases.back().state) phases.push_back({S()->spiderState, seconds, At()});
    }
    void StepSeconds(double s) {
        for (int i = 0; i < std::lround(s * 60); ++i) Step();
    }
    // Steps until the spider enters the phase (or the time runs out); false if it never did.
    bool StepUntil(SpiderState s, double limit) {
        for (int i = 0; i < limit * 60 && S() && S()->spiderState != s; ++i) Step();
        return S() && S()->spiderState == s;
    }
    const Phase* Entered(SpiderState s, int nth = 0) const {
        for (const Phase& p : phases)
            if (p.state == s && nth-- == 0) return &p;
        return nullptr;
    }
};

}  // namespace

// One round of the hunt: idle, crawl along the ceiling to above the hero, drop to the hero's
// height on a thread stretched from the perch, a second at the bottom, the climb back to the
// perch's height, and idle again. A hero who walks off during the drop is not followed.
TEST(TheSpider, HuntsOneRoundAndTheDropKeepsToTheHeightTheHeroHadWhenItBegan) {
    for (bool heroLeaves : {false, true}) {
        SCOPED_TRACE(heroLeaves ? "the hero walks off during the drop" : "the hero stays");
        Hunt h(9);
        ASSERT_NE(h.S(), nullptr);
        ASSERT_TRUE(h.StepUntil(SpiderState::MoveDownY, 8));
        const float dropTo = h.hero->transform()->position().y + h.S()->dropHeightAboveHero;
        if (heroLeaves) h.PlaceHero(2, 3);  // up on the ledge, far away
        ASSERT_TRUE(h.StepUntil(SpiderState::MoveUpY, 8));
        ASSERT_TRUE(h.StepUntil(SpiderState::IdleEnemyState, 8));

        const auto* crawl = h.Entered(SpiderState::MoveX);
        const auto* drop = h.Entered(SpiderState::MoveDownY);
        const auto* climb = h.Entered(SpiderState::MoveUpY);
        ASSERT_TRUE(crawl && drop && climb);
        EXPECT_NEAR(crawl->at, 1.5 + 0.2, 0.05) << "after the idle pause and a short wait";
        // The crawl ended above the hero, at the perch's height; the drop began from there.
        EXPECT_NEAR(drop->position.x, 9, Tolerance);
        EXPECT_NEAR(drop->position.y, Perch.y, 0.01f);
        // A second at the bottom, at the hero's old height, straight below where it crawled to.
        EXPECT_NEAR(climb->position.y, dropTo, Tolerance);
        EXPECT_NEAR(climb->position.x, drop->position.x, 0.01f);
        EXPECT_NEAR(h.At().y, Perch.y, Tolerance) << "back at its perch's height";
        EXPECT_NEAR(h.At().x, drop->position.x, 0.01f);
        // The crawl ran at its speed: the moves are not slowed by the distance on the other axis.
        const float speed = h.S()->moveToPositionStateData.speed;
        EXPECT_LT(drop->at - crawl->at, (16 - 9) / speed + 0.2 + 0.2);
    }
}

// The thread hangs from where the drop began and reaches down to the spider all the way: its
// picture is 1/14 unit tall, stretched 14 times per unit of depth, from its top.
TEST(TheSpider, TheThreadStretchesFromThePerchToTheSpiderAndKeepsItsScaleWhileItCrawls) {
    Hunt h(10);
    ASSERT_NE(h.S(), nullptr);
    GameObject* thread = h.thread.Get();
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->transform()->parent(), nullptr) << "detached on waking";
    ASSERT_TRUE(h.StepUntil(SpiderState::MoveDownY, 8));
    h.StepSeconds(0.8);
    Transform* t = thread->transform();
    const Vector2 at = h.At();
    ASSERT_LT(at.y, Perch.y - 1) << "well into the drop";
    EXPECT_NEAR(t->position().x, at.x, 0.01f);
    EXPECT_NEAR(t->position().y, Perch.y, 0.01f);
    const float depth = Perch.y - at.y;
    // One frame behind at most: the thread is measured in the drop's routine.
    EXPECT_NEAR(t->localScale().y, 14 * depth, 14 * 0.1f);
    EXPECT_NEAR(h.S()->targetSpiderWebScaleY, t->localScale().y, 1e-4f);
    ASSERT_TRUE(h.StepUntil(SpiderState::IdleEnemyState, 10));
    const float rested = t->localScale().y;
    EXPECT_LT(rested, 14 * Tolerance + 1e-3f) << "short again after the climb";
    ASSERT_TRUE(h.StepUntil(SpiderState::MoveX, 4));
    h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(t->localScale().y, rested) << "untouched while it crawls";
}

// A hero right below the perch ends the crawl at once; the drop still waits its 0.2 s.
TEST(TheSpider, AHeroBelowThePerchEndsTheCrawlAtOnceAndTheDropStillWaits) {
    Hunt h(Perch.x);
    ASSERT_NE(h.S(), nullptr);
    ASSERT_TRUE(h.StepUntil(SpiderState::MoveDownY, 5));
    const auto* crawl = h.Entered(SpiderState::MoveX);
    const auto* drop = h.Entered(SpiderState::MoveDownY);
    ASSERT_TRUE(crawl && drop);
    EXPECT_NEAR(drop->at - crawl->at, 0.2, 0.05);
    EXPECT_NEAR(drop->position.x, Perch.x, 0.01f);
}

// Webs fall every rateLaunch seconds from waking on, whatever the phase: a long crawl does not
// hold them back, and a spider whose idle pause never ends keeps shooting.
TEST(TheSpider, WebsFallAtTheirRateWhileItCrawlsAndWhileItNeverLeavesItsIdle) {
    struct Case {
        float idleExitTime;
        bool hunts;
    };
    for (const Case c : {Case{1.5f, true}, Case{0, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.idleExitTime);
        Hunt h(-8, c.idleExitTime);  // far off: a crawl of twenty-four units, twelve seconds long
        ASSERT_NE(h.S(), nullptr);
        h.S()->moveToPositionStateData.speed = 2;
        const float rate = h.S()->rateLaunch;
        ASSERT_GT(rate, 0);
        h.StepSeconds(rate - 0.1);
        EXPECT_EQ(h.webs, 0) << "the first web waits a whole interval";
        h.StepSeconds(0.2);
        EXPECT_EQ(h.webs, 1);
        h.StepSeconds(3 * rate + 0.1);
        EXPECT_EQ(h.webs, 4);
        if (c.hunts) {
            EXPECT_EQ(h.S()->spiderState, SpiderState::MoveX) << "the webs fell during the crawl";
        } else {
            EXPECT_EQ(h.S()->spiderState, SpiderState::IdleEnemyState);
            EXPECT_EQ(h.Entered(SpiderState::MoveX), nullptr) << "never left its idle pause";
        }
    }
}

// Killed in the middle of a drop, it and its thread are gone at once: no death sequence, no
// more webs, and the arena hears that its boss is gone.
TEST(TheSpider, KilledDuringADropItVanishesWithItsThreadAndTellsTheArena) {
    Hunt h(11);
    ASSERT_NE(h.S(), nullptr);
    auto* arena = h.w.Spawn<GoneCounter>("Arena");
    ASSERT_TRUE(h.StepUntil(SpiderState::MoveDownY, 8));
    h.StepSeconds(0.5);
    ASSERT_GT(h.thread.Get()->transform()->localScale().y, 1);
    h.S()->TakeDamage(h.S()->health);
    h.Step();
    EXPECT_EQ(h.S(), nullptr);
    EXPECT_EQ(h.thread.Get(), nullptr);
    EXPECT_EQ(arena->gone, 1);
    const int webs = h.webs;
    h.StepSeconds(6);
    EXPECT_EQ(h.webs, webs);
}
