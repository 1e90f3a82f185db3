/*
 * Flies a weightless lab enemy through the behaviours that move it in the air and checks the path
 * it takes. A setup callback fills the behaviour's data record before the enemy wakes; the state
 * then either is the one the enemy starts in or is begun by ExecuteState on an enemy left
 * Inactive. Tests sample position or velocity frame by frame where the shape of the motion
 * matters, and just the end point where it does not. Frames are a sixtieth of a second, so
 * tolerances are often written as speed / 60.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "BehaviourFixtures.h"

using namespace engine;
using namespace game;
using namespace behaviour_test;
using enemy_test::Ground;
using testing_support::TestWorld;

namespace {
// Points are parented first and then given world positions, so the route object's own place at y =
// 20 does not shift them. The manager is added last and so never exists without its points.
WayPointManager* Route(TestWorld& w, std::initializer_list<Vector2> points) {
    GameObject* m = w.Create("Route", {0, 20});
    for (Vector2 p : points) {
        GameObject* c = w.Create("Point", {});
        c->transform()->SetParent(m->transform());
        c->transform()->SetPosition(p);
    }
    return m->AddComponent<WayPointManager>();
}
}  // namespace

TEST(FlySin, FliesAlongItsFacingAndBobsWithItsPeriodAndAmplitude) {
    TestWorld w;
    StandInHero(w, {-50, 0});
    Lab* e = LabFlyer(w, {0, 5}, LS::FlySinState, [](Lab& l) {
        // Speed stays positive in the record; the half turn is what makes the expected horizontal
        // velocity -2.
        l.transform()->SetLocalEulerAngles({0, 180, 0});  // facing left
        l.flySinStateData.speed = 2;
        l.flySinStateData.period = 2;
        l.flySinStateData.amplitude = 1.5f;
    });
    w.StepFrames(2);
    std::vector<float> rises;  // times the vertical speed turns upwards
    float vyMin = 0, vyMax = 0, previous = e->GetRigidbody2D()->velocity().y;
    for (int i = 0; i < 60 * 8; ++i) {
        w.StepFrames(1);
        Vector2 v = e->GetRigidbody2D()->velocity();
        ASSERT_NEAR(v.x, -2, 1e-3);
        vyMin = std::min(vyMin, v.y);
        vyMax = std::max(vyMax, v.y);
        if (previous < 0 && v.y >= 0) rises.push_back(static_cast<float>(Time::time()));
        previous = v.y;
    }
    EXPECT_NEAR(vyMax, 1.5f, 0.01f);
    EXPECT_NEAR(vyMin, -1.5f, 0.01f);
    ASSERT_GE(rises.size(), 2u);
    // `period` acts as an angular rate: 2 gives a cycle of 3.14 s, not 2 s. The 8 s run holds
    // about two and a half cycles, enough for two rises. A crossing is noticed up to a frame late,
    // hence the tolerance of two frames.
    EXPECT_NEAR(rises[1] - rises[0], std::numbers::pi_v<float>, 1.0f / 30);  // 2 pi / period
}

TEST(FlyToPlayer, HomesOnTheHeroAndNeverOvershootsByMoreThanAStep) {
    TestWorld w;
    GameObject* hero = StandInHero(w, {5, 2});
    Lab* e = LabFlyer(w, {0, 0}, LS::FlyToPlayerState, [](Lab& l) { l.flyToPlayerStateData.speed = 3; });
    const float step = 3.0f / 60;
    bool arrived = false;
    float worstAfterArrival = 0;
    for (int i = 0; i < 60 * 4; ++i) {
        w.StepFrames(1);
        float d = (At(e) - Vector2(hero->transform()->position())).Magnitude();
        // Latched on first arrival, so drifting away again afterwards still counts towards the
        // worst distance.
        if (d < EnemyAgentPlatformer2D::ArrivedDistance) arrived = true;
        if (arrived) worstAfterArrival = std::max(worstAfterArrival, d);
    }
    ASSERT_TRUE(arrived);
    EXPECT_LE(worstAfterArrival, EnemyAgentPlatformer2D::ArrivedDistance + step);
    EXPECT_FALSE(e->stateFinished);  // it never finishes by itself
    hero->transform()->SetPosition({1, 4});
    w.StepSeconds(3);
    EXPECT_LT((At(e) - Vector2{1, 4}).Magnitude(), 0.2f);  // and keeps following
}

TEST(ParabolicLungeFly, DivesToTheHerosHeightThenClimbsForward) {
    struct Case {
        const char* what;
        Vector3 start, hero;
        bool floorUnder;
        float lowest;  // the swoop's deepest point
    };
    const Case cases[] = {
        {"above the hero: dives to its height", {0, 5}, {3, 0}, false, 0},
        {"below the hero: climbs at once", {0, -2}, {3, 0}, false, -2},
        {"on a floor above the hero: climbs after the check", {0, 0.02f}, {3, -6}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        StandInHero(w, c.hero);
        if (c.floorUnder) Ground(w, {0, -0.5f}, {20, 1});
        Lab* e = LabFlyer(w, c.start, LS::ParabolicLungeFlyState, [](Lab& l) {
            l.parabolicLungeFlyStateData.impulseForceX = 2;
            l.parabolicLungeFlyStateData.impulseForceY = 3;
        });
        // Starts at the starting height, so an enemy that never dives reports that height, as the
        // second case expects with -2.
        float lowest = At(e).y;
        int climbingFrom = -1;
        for (int i = 0; i < 60 * 4; ++i) {
            w.StepFrames(1);
            lowest = std::min(lowest, At(e).y);
            Vector2 v = e->GetRigidbody2D()->velocity();
            EXPECT_NEAR(v.x, 2, 1e-3);
            if (climbingFrom < 0 && v.y > 0) climbingFrom = i;
        }
        // The 3 is impulseForceY, so the slack is 2 * 3 / 60 + 0.01 = 0.11 units.
        EXPECT_NEAR(lowest, c.lowest, 2 * 3.0f / 60 + 0.01f);  // within a frame or two of travel
        EXPECT_GT(At(e).y, c.start.y);  // climbing on forward, for good
        if (c.floorUnder) {
            // Frame 120 is two seconds in: held up by the floor, the enemy cannot get down to the
            // hero's height at -6, and it is the timed check that turns it upwards.
            EXPECT_NEAR(climbingFrom, 120, 2);
        }
        if (c.start.y < c.hero.y) {
            EXPECT_LE(climbingFrom, 2);
        }
    }
}

TEST(FollowWayPoints, LoopsOverItsRouteOrStopsAtTheLastPoint) {
    for (bool stopAtLast : {false, true}) {
        SCOPED_TRACE(stopAtLast ? "stops at the last point" : "loops");
        TestWorld w;
        StandInHero(w, {-50, 0});
        WayPointManager* route = Route(w, {{2, 0}, {4, 0}, {4, 2}});
        Lab* e = LabFlyer(w, {0, 0}, LS::Inactive, [&](Lab& l) {
            l.wayPointManager = route;
            l.followWayPointsStateData.movementSpeed = 4;
            l.followWayPointsStateData.checkIfIsLastPoint = stopAtLast;
        });
        e->ExecuteState(LS::FollowWayPointsState);
        bool backAtFirst = false, reachedLast = false;
        for (int i = 0; i < 60 * 5; ++i) {
            w.StepFrames(1);
            if ((At(e) - Vector2{4, 2}).Magnitude() < 0.6f) reachedLast = true;
            // The enemy also passes the first point on its way out, so being near it counts only
            // once the last point has been reached. Out and back is about 8.8 units, some 2.2 s at
            // speed 4, well inside the 5 s run.
            if (reachedLast && (At(e) - Vector2{2, 0}).Magnitude() < 0.6f) backAtFirst = true;
        }
        EXPECT_TRUE(reachedLast);
        EXPECT_EQ(backAtFirst, !stopAtLast);
        EXPECT_EQ(e->stateFinished, stopAtLast);
        if (stopAtLast) {
            EXPECT_LT((At(e) - Vector2{4, 2}).Magnitude(), 0.6f);  // and stays there
        }
    }
}

TEST(MoveToPosition, GoesWhereTheHeroStoodAndWithFreezeXCountsOnlyTheHeight) {
    struct Case {
        const char* what;
        bool freezeX;
        std::optional<Vector2> target;
        Vector2 arrival;
    };
    // With freezeX the goal's x is ignored: from {0, 0} towards {2, 3} the enemy ends at {0, 3}
    // and still finishes.
    const Case cases[] = {
        {"no point: where the hero was at the start", false, std::nullopt, {3, 2}},
        {"freezeX: arrived at the goal's height", true, Vector2{2, 3}, {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        GameObject* hero = StandInHero(w, {3, 2});
        Lab* e = LabFlyer(w, {0, 0}, LS::Inactive, [&](Lab& l) {
            l.moveToPositionStateData.speed = 3;
            l.moveToPositionStateData.freezeX = c.freezeX;
            l.moveToPositionStateData.targetPosition = c.target;
        });
        e->ExecuteState(LS::MoveToPositionState);
        // Moved after the state has begun, so an enemy that tracked the hero live would head for
        // {-6, -6} instead of the {3, 2} it took at the start.
        hero->transform()->SetPosition({-6, -6});
        w.StepSeconds(3);
        EXPECT_TRUE(e->stateFinished);
        EXPECT_LT((At(e) - c.arrival).Magnitude(), 0.25f);
    }
}
