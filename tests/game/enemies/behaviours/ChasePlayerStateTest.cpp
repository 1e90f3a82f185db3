/*
 * Puts a chasing enemy in small rooms built from floors, walls, gaps and ladders, and checks how
 * the pursuit ends or pauses. Most tests leave the enemy Inactive, tune its chase record, begin
 * the chase with ExecuteState and step for a time worked out from speeds and distances. Results
 * are read from the enemy (stateFinished, position, velocity) and from the flags of the running
 * state. Changing a speed or a distance therefore usually means reworking the waits as well.
 */
#include <gtest/gtest.h>

#include "BehaviourFixtures.h"

using namespace engine;
using namespace game;
using namespace behaviour_test;
using enemy_test::Ground;
using enemy_test::Probe;
using testing_support::TestWorld;

namespace {
// The object's origin is the ladder's foot, and the offset of half the height lifts the box above
// it: from 0.4 to 5 the box is 4.6 tall, offset by 2.3.
GameObject* Ladder(TestWorld& w, float x, float bottom, float top) {
    GameObject* ladder = w.Create("Ladder", {x, bottom});
    ladder->layer = Layers::NameToLayer("Ladder");
    auto* box = ladder->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1, top - bottom};
    box->offset = {0, (top - bottom) / 2};
    return ladder;
}

// Gives null when another state is current, and the tests use the result unchecked, so call it
// only while the chase is the enemy's state. A finished chase still qualifies, as it stays current
// until another state replaces it.
ChasePlayerState* Chase(Lab* e) { return dynamic_cast<ChasePlayerState*>(e->currentEnemyState.get()); }
}  // namespace

TEST(ChasePlayer, IsRefusedWithinItsArrivalDistanceOfTheHero) {
    TestWorld w;
    StandInHero(w, {0.2f, 0});
    Ground(w, {0, -0.5f}, {10, 1});
    Lab* e = LabEnemy(w, {0, 0.02f}, LS::Inactive);
    // Idle comes first so that a refusal shows: the enemy must still be in it afterwards, and the
    // refused chase must not be counted as executed.
    e->ExecuteState(LS::IdleEnemyState);
    e->ExecuteState(LS::ChasePlayerState);
    EXPECT_TRUE(e->CurrentStateIs<IdleEnemyState>());
    EXPECT_EQ(e->GetTimesStateExecuted(LS::ChasePlayerState), 0);
}

TEST(ChasePlayer, FinishesOnReachingTheHeroButNotWhenItIsOnAnotherFloorOrWhenItFlies) {
    struct Case {
        const char* what;
        Vector3 hero;
        bool flies, ladders;
        bool finished;
    };
    const Case cases[] = {
        {"same floor", {4, 0}, false, false, true},
        {"hero three above, can climb ladders", {4, 3}, false, true, false},
        {"flying", {4, 1}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        StandInHero(w, c.hero);
        Ground(w, {0, -0.5f}, {20, 1});
        auto tune = [&](Lab& l) {
            l.chasePlayerStateData.speed = 3;
            l.chasePlayerStateData.canClimbLadders = c.ladders;
        };
        // The flyer starts at the hero's height of 1, so its path is level. The ladder case has no
        // ladder in its room, so the walker can only get close below the hero.
        Lab* e = c.flies ? LabFlyer(w, {0, 1}, LS::Inactive, tune) : LabEnemy(w, {0, 0.02f}, LS::Inactive, tune);
        e->ExecuteState(LS::ChasePlayerState);
        w.StepSeconds(3);
        EXPECT_EQ(e->stateFinished, c.finished);
        if (c.ladders) {
            // It follows a point a unit short of the hero's x (the agent lets a walker coast past it a little).
            ASSERT_TRUE(e->GetEnemyAgent()->targetOffset.has_value());
            EXPECT_EQ(*e->GetEnemyAgent()->targetOffset, (Vector2{1, 0}));
            EXPECT_GT(At(e).x, 2.5f);
            EXPECT_LT(At(e).x, c.hero.x - 0.2f);
        } else {
            EXPECT_NEAR(At(e).x, c.hero.x, 0.35f);
        }
        if (c.finished) {
            EXPECT_GE(w.Log().Count("FINISH HERE"), 1u);
        }
    }
}

TEST(ChasePlayer, JumpsAGapWithinItsReachAndWaitsAtTheEdgeOfOneBeyondIt) {
    struct Case {
        const char* what;
        float gap;
        bool crossed;
    };
    // A jump of (4, 6) on a unit mass carries about 4.9 units at the take-off height.
    const Case cases[] = {{"gap of two", 2, true}, {"gap of eight", 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        // The near floor ends at x = 3. A gap of 2 puts the far edge at 5 and the hero at 8; a gap
        // of 8 puts them at 11 and 14, beyond a jump's 4.9 units.
        const float farEdge = 3 + c.gap;
        StandInHero(w, {farEdge + 3, 0});
        Ground(w, {-2, -0.5f}, {10, 1}, "Near");  // ends at x = 3
        Ground(w, {farEdge + 5, -0.5f}, {10, 1}, "Far");
        Lab* e = LabEnemy(w, {1, 0.02f}, LS::Inactive, [](Lab& l) {
            l.chasePlayerStateData.speed = 3;
            l.chasePlayerStateData.canJump = true;
            l.chasePlayerStateData.jumpForce = {4, 6};
            l.chasePlayerStateData.jumpDuration = 2;
        });
        e->ExecuteState(LS::ChasePlayerState);
        w.StepSeconds(2.5);
        EXPECT_NEAR(At(e).y, 0, 0.05f);  // on a floor, not in the gap
        if (c.crossed) {
            EXPECT_GT(At(e).x, farEdge);
            // The flight lasts about 1.2 s but jumpDuration is 2, so the enemy has landed and is
            // still counted as jumping at this point.
            EXPECT_TRUE(Chase(e)->jumping);  // and nothing else until the jump is over
            w.StepSeconds(2);
            EXPECT_FALSE(Chase(e)->jumping);
            EXPECT_TRUE(e->stateFinished);  // took up the pursuit and reached the hero
        } else {
            EXPECT_GT(At(e).x, 2.4f);
            EXPECT_LT(At(e).x, 3.0f);
            EXPECT_TRUE(Chase(e)->waitingAtGap);
            EXPECT_FALSE(Chase(e)->jumping);
            EXPECT_FALSE(e->stateFinished);
        }
    }
}

TEST(ChasePlayer, AWalkerThatCanNeitherJumpNorClimbWaitsAtAWallAndGoesOnWhenItIsGone) {
    TestWorld w;
    StandInHero(w, {6, 0});
    Ground(w, {0, -0.5f}, {20, 1});
    // The wall's near face is at x = 2.5, and it rises from the floor to y = 4.
    GameObject* wall = Ground(w, {3, 2}, {1, 4}, "Wall");
    Lab* e = LabEnemy(w, {0, 0.02f}, LS::Inactive, [](Lab& l) { l.chasePlayerStateData.speed = 3; });
    e->ExecuteState(LS::ChasePlayerState);
    w.StepSeconds(1.5);
    EXPECT_TRUE(Chase(e)->waitingInBlock);
    EXPECT_NEAR(e->GetRigidbody2D()->velocity().x, 0, 1e-3);
    EXPECT_LT(At(e).x, 2.2f);
    Destroy(wall);
    w.StepSeconds(1.5);
    EXPECT_FALSE(Chase(e)->waitingInBlock);
    EXPECT_NEAR(At(e).x, 6, 0.35f);
}

TEST(ChasePlayer, ClimbsALadderToTheHerosFloorAndDownAgain) {
    TestWorld w;
    GameObject* hero = StandInHero(w, {7, 4});
    Ground(w, {0, -0.5f}, {30, 1});
    Ground(w, {8, 3.5f}, {10, 1}, "Upstairs");  // from x = 3, its floor at y = 4
    Ladder(w, 2.5f, 0.4f, 5);
    Lab* e = LabEnemy(w, {-2, 0.02f}, LS::Inactive, [](Lab& l) {
        l.chasePlayerStateData.speed = 3;
        l.chasePlayerStateData.climbSpeed = 2;
        l.chasePlayerStateData.canClimbLadders = true;
    });
    e->ExecuteState(LS::ChasePlayerState);
    bool snapped = false;
    // Stops on the first climbing frame, so the x checked next is the one the enemy was snapped
    // to.
    for (int i = 0; i < 60 * 4 && !snapped; ++i) {
        w.StepFrames(1);
        snapped = Chase(e)->climbingLadder;
    }
    ASSERT_TRUE(snapped);
    EXPECT_NEAR(At(e).x, 2.5f, 1e-3);  // on the ladder's line
    // The climb is 4 units at speed 2, so one second in the enemy is still about halfway up and
    // its climbing velocity can be read.
    w.StepSeconds(1);
    EXPECT_NEAR(e->GetRigidbody2D()->velocity().y, 2, 1e-3);  // up at its climbing speed
    w.StepSeconds(4);
    EXPECT_FALSE(Chase(e)->climbingLadder);
    EXPECT_NEAR(At(e).y, 4, 0.05f);
    EXPECT_NEAR(At(e).x, 7, 0.35f);  // walked on to the hero upstairs
    EXPECT_TRUE(e->stateFinished);

    hero->transform()->SetPosition({-4, 0});
    // Passing through Idle leaves the finished chase behind, so the next one is entered anew from
    // upstairs.
    e->ExecuteState(LS::IdleEnemyState);
    e->ExecuteState(LS::ChasePlayerState);
    // Walking back 4.5 units to the ladder takes 1.5 s at speed 3, which leaves about a second of
    // descent: the enemy is caught midway down.
    w.StepSeconds(2.5);
    EXPECT_TRUE(Chase(e)->climbingLadder);
    EXPECT_LT(e->GetRigidbody2D()->velocity().y, -1.9f);  // down it goes
    w.StepSeconds(4);
    EXPECT_FALSE(Chase(e)->climbingLadder);
    EXPECT_NEAR(At(e).y, 0, 0.05f);  // standing on the floor below, not sunk into it
    EXPECT_NEAR(At(e).x, -4, 0.35f);
}

TEST(ChasePlayer, GivesUpWhenTheHeroHasBeenOutOfSightLongEnough) {
    TestWorld w;
    GameObject* hero = StandInHero(w, {3, 0});
    Ground(w, {0, -0.5f}, {40, 1});
    Lab* e = LabEnemy(w, {0, 0.02f}, LS::Inactive, [](Lab& l) {
        l.playerVisionChecker = Probe(l.gameObject(), "Vision", {2.5f, 0.6f}, LayerCheckerType::Square, 0, 0,
                                      {"Player"}, {5, 2});
        // At speed 1 the hero, 3 units off, cannot be reached in the first half second, nor at x =
        // 20 later, so finishing can only mean giving up.
        l.chasePlayerStateData.speed = 1;
        l.chasePlayerStateData.giveUpOutOfSightTime = 1;
    });
    e->ExecuteState(LS::ChasePlayerState);
    w.StepSeconds(0.5);
    EXPECT_TRUE(e->playerIsInVisionRange);
    hero->transform()->SetPosition({20, 0});
    w.StepSeconds(0.8);
    EXPECT_FALSE(e->stateFinished);  // out of sight, but not for long yet
    // Brings the time out of sight to 1.2 s, past the limit of 1 s that the 0.8 s before stayed
    // under.
    w.StepSeconds(0.4);
    EXPECT_TRUE(e->stateFinished);
    EXPECT_TRUE(Chase(e)->gaveUp);
    const float x = At(e).x;
    w.StepSeconds(1);
    EXPECT_NEAR(At(e).x, x, 1e-3);  // stopped where it gave up
    EXPECT_EQ(w.Log().Count("ChasePlayerState GIVE UP"), 1u);
}
