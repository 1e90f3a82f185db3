#include <gtest/gtest.h>

#include "EnemyFixtures.h"
#include "engine/content/Resources.h"
#include "game/enemies/FollowWayPointsController.h"
#include "game/enemies/WayPointManager.h"
#include "game/enemies/roster/TestWalkerController.h"

using namespace engine;
using namespace game;
using namespace enemy_test;
using testing_support::TestWorld;

namespace {
WayPointManager* Route(TestWorld& w, std::initializer_list<Vector2> points) {
    GameObject* m = w.Create("Route", {100, 100});
    for (Vector2 p : points) {
        GameObject* c = w.Create("Point", {});
        c->transform()->SetParent(m->transform());
        c->transform()->SetPosition(p);
    }
    return m->AddComponent<WayPointManager>();
}
}  // namespace

TEST(WayPointManager, InOrderWrapsStandByHoldsTheIndexAndRandomNeverPicksTheLast) {
    TestWorld w;
    WayPointManager* r = Route(w, {{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(r->GetNextPoint(), (Vector2{1, 0}));
    EXPECT_EQ(r->GetNextPoint(), (Vector2{2, 0}));
    EXPECT_EQ(r->GetNextPoint(), (Vector2{3, 0}));
    EXPECT_TRUE(r->IsLastPoint());
    EXPECT_EQ(r->GetNextPoint(), (Vector2{1, 0}));  // past the last: from the first again
    r->PutInStandBy();                              // the point just handed out comes again
    r->RestartWayPoints();                          // ignored while in stand-by
    EXPECT_EQ(r->GetCurrentPoint(), (Vector2{1, 0}));
    r->Restore();
    r->RestartWayPoints();
    EXPECT_EQ(r->currentIndex, 0);
    for (int i = 0; i < 50; ++i) {
        Vector2 p;
        ASSERT_TRUE(r->GetRandomPoint(p));
        EXPECT_NE(p, (Vector2{3, 0}));
    }
    WayPointManager* two = Route(w, {{5, 0}, {6, 0}});
    Vector2 p;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(two->GetRandomPoint(p));
        EXPECT_EQ(p, (Vector2{5, 0}));
    }
    WayPointManager* none = Route(w, {});
    EXPECT_FALSE(none->GetRandomPoint(p));
    EXPECT_EQ(none->GetNextPoint(), (Vector2{100, 100}));  // no children: no crash
}

TEST(FollowWayPoints, VisitsThePointsInOrderPausingAtEachAndBackToTheFirstAfterTheLast) {
    TestWorld w;
    WayPointManager* r = Route(w, {{0, 0}, {2, 0}});
    GameObject* platform = w.Create("Platform", {0, 0});
    auto* f = platform->AddComponent<FollowWayPointsController>();
    f->wayPointManager = r;
    f->speed = 4;
    f->delayChangePoint = 0.5f;
    f->active = true;
    w.StepFrames(1);
    EXPECT_TRUE(f->reachedTarget);  // on the first point: it pauses there
    w.StepSeconds(0.55);
    EXPECT_EQ(f->currentPoint, (Vector2{2, 0}));
    w.StepSeconds(0.6);
    EXPECT_NEAR(platform->transform()->position().x, 2, 0.1);
    f->StopMove();  // switched off during the pause: takes the next point, stays put
    w.StepSeconds(1);
    EXPECT_EQ(f->currentPoint, (Vector2{0, 0}));  // the last point leads back to the first
    EXPECT_NEAR(platform->transform()->position().x, 2, 0.1);
    f->StartMove();
    w.StepSeconds(0.7);
    EXPECT_NEAR(platform->transform()->position().x, 0, 0.1);
}

TEST(EnemyAgent, DrivesWalkersAndFlyersAsTheirKindWants) {
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5}, [](TestEnemy& t) { t.executeOnAwake = false; });
    EnemyAgentPlatformer2D* agent = e->GetEnemyAgent();
    agent->agentSpeed = 2;
    agent->MoveInDirection(Vector2{0.6f, 0});
    EXPECT_EQ(agent->GetMoveDirectionSign(), (Vector2{1, 0}));
    w.StepFrames(10);
    EXPECT_NEAR(agent->GetVelocity().x, 2, 1e-3);
    EXPECT_LT(agent->GetVelocity().y, -0.5f);  // a walker falls as physics wants
    agent->Climb(Vector2::up());
    EXPECT_TRUE(e->GetRigidbody2D()->isKinematic());
    agent->StopAgent();
    EXPECT_FALSE(e->GetRigidbody2D()->isKinematic());
    EXPECT_EQ(agent->GetMoveDirectionSign(), (Vector2{}));
    // With freezeX the distance to a position is the vertical one.
    agent->MoveToPosition(Vector2(e->transform()->position()) + Vector2{5, 0.05f}, MovementConfigurationData{true, false});
    EXPECT_NEAR(agent->GetDistanceToTargetPosition(), 0.05f, 1e-3);

    auto* flyer = MakeEnemy(w, {10, 5}, [](TestEnemy& t) {
        t.executeOnAwake = false;
        t.enemyType = EnemyType::Flying;
    });
    flyer->GetRigidbody2D()->SetGravityScale(0);
    EnemyAgentPlatformer2D* wings = flyer->GetEnemyAgent();
    wings->agentSpeed = 3;
    wings->MoveToPosition({10.05f, 5});
    flyer->GetRigidbody2D()->SetVelocity({1, 1});
    w.StepFrames(1);
    EXPECT_EQ(wings->GetVelocity(), (Vector2{}));  // arrived: held still
    wings->StopAgent();
    flyer->GetRigidbody2D()->SetVelocity({0, 1});
    w.StepFrames(1);
    EXPECT_NEAR(wings->GetVelocity().y, 1, 1e-3);  // no goal: the body is left alone
}

namespace {
// Stops its agent and gives it the walk again in every frame step of its own.
class RestartingWalker : public TestEnemy {
public:
    void OnEnemyUpdate() override {
        EnemyAgentPlatformer2D* agent = GetEnemyAgent();
        agent->StopAgent();
        agent->agentSpeed = 2;
        agent->MoveInDirection(Vector2::right());
    }
};
}  // namespace

// The agent steers after its owner's step, so the goal an owner gives in its step is the one
// the body moves by, however the components are ordered on the object.
TEST(EnemyAgent, AWalkRestartedInEveryOwnerStepStillMoves) {
    TestWorld w;
    Ground(w, {0, -0.5f}, {40, 1});
    auto* e = MakeEnemy<RestartingWalker>(w, {0, 0.01f}, [](RestartingWalker& t) { t.executeOnAwake = false; });
    w.StepSeconds(1);
    EXPECT_NEAR(e->transform()->position().x, 2, 0.1f);
    EXPECT_NEAR(e->GetEnemyAgent()->GetVelocity().x, 2, 1e-3);
}

TEST(TestWalker, ItsTemplateLoadsAndItWalksTurnsAtTheEdgeAndRests) {
    TestWorld w;
    Ground(w, {0, -0.5f}, {6, 1});
    GameObject* go = w.Instantiate("Enemies/TestWalker", {0, 0.02f});
    ASSERT_NE(go, nullptr) << w.Log().Dump();
    auto* walker = go->GetComponent<TestWalkerController>();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->CurrentStateIs<WalkOnGroundState>());
    float minX = 0, maxX = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        w.StepFrames(1);
        float x = go->transform()->position().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    EXPECT_GT(maxX, 2.0f);
    EXPECT_LT(maxX, 3.0f);  // turned at the edge rather than walking off
    EXPECT_NEAR(go->transform()->position().y, 0, 0.05);
    EXPECT_GE(walker->GetTimesStateExecuted(TestWalkerController::TestWalkerState::IdleEnemyState), 1);
    EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
}
