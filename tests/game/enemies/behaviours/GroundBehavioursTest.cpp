/*
 * Checks enemy ground, attack, leap and climb states by running each on a small floor built from
 * boxes and reading back position, facing, velocity and the finished flag. A test builds a fresh
 * world, places the hero and the floor, then makes an enemy whose state data is filled in by a
 * callback. Some enemies start in the state under test; others start inactive and enter it through
 * ExecuteState, so that delays can be counted from a known moment. Expected values come from speed
 * times elapsed time, so changing a speed, a floor size or a step length means working out the
 * later checks again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BehaviourFixtures.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace game;
using namespace behaviour_test;
using enemy_test::Ground;
using testing_support::TestWorld;

namespace {
// Makes each point a child of the route and adds the manager last, when the points are already
// parented and placed. The order of the list is the order of the children.
WayPointManager* Route(TestWorld& w, std::initializer_list<Vector2> points) {
    GameObject* m = w.Create("Route", {0, 10});
    for (Vector2 p : points) {
        GameObject* c = w.Create("Point", {});
        c->transform()->SetParent(m->transform());
        c->transform()->SetPosition(p);
    }
    return m->AddComponent<WayPointManager>();
}
}  // namespace

TEST(WalkOnGround, TurnsAtAnEdgeOrAWallAndJumpsALowBlockWhenItMay) {
    struct Case {
        const char* what;
        bool wall, step, canJump;
        bool turned;
    };
    const Case cases[] = {
        {"edge of the platform", false, false, false, true},
        {"wall", true, false, false, true},
        {"wall, may jump: a wall is also a block", true, false, true, false},
        {"low step, may jump", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        StandInHero(w, {-50, 0});
        // The floor's top is at y = 0. It spans x = -3 to 3 when its edge is the obstacle, and -8
        // to 8 when a wall or step is, so that the edge plays no part there.
        Ground(w, {0, -0.5f}, {c.wall || c.step ? 16.0f : 6.0f, 1});
        // The wall's face is at x = 2.5, which is why a turned enemy must end below 2.6.
        if (c.wall) Ground(w, {3, 2}, {1, 4}, "Wall");
        // The step runs from x = 2 to 8 with its top at y = 0.5.
        if (c.step) Ground(w, {5, 0.25f}, {6, 0.5f}, "Step");
        Lab* e = LabEnemy(w, {0, 0.02f}, LS::WalkOnGroundState, [&](Lab& l) {
            l.walkOnGroundStateData.speed = 2;
            l.walkOnGroundStateData.canJump = c.canJump;
            l.walkOnGroundStateData.jumpForce = 5;
        });
        float topY = 0;
        // 150 frames are 2.5 seconds, or 5 units at speed 2. That is enough to meet the obstacle
        // and, after a turn near x = 2.5, to come back to about x = 0. The far edge at -3 is not
        // reached, so a second turn there cannot hide the first.
        for (int i = 0; i < 150; ++i) {
            w.StepFrames(1);
            // The peak is kept because a jump against the wall is over long before the final
            // position is read.
            topY = std::max(topY, At(e).y);
        }
        EXPECT_EQ(!e->GetIsLookingRight(), c.turned);
        if (c.turned) {
            EXPECT_LT(At(e).x, 2.6f);
        }
        if (c.canJump) {
            EXPECT_GT(topY, 0.4f);  // it left the ground to get over the block
        }
        if (c.step) {
            EXPECT_NEAR(At(e).y, 0.5f, 0.05f);  // and stands on the step
        }
        if (!c.wall && !c.step) {
            EXPECT_NEAR(At(e).y, 0, 0.05f);  // not walked off the edge
        }
    }
}

TEST(WalkOnGround, ATimedTurnComesOnceAndEvenAfterTheWalkWasReplaced) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced by idle" : "walking on");
        TestWorld w;
        StandInHero(w, {-50, 0});
        // The floor reaches 30 units each way and the walk covers about 3, so no edge can cause
        // the turn; only the timer can.
        Ground(w, {0, -0.5f}, {60, 1});
        Lab* e = LabEnemy(w, {0, 0.02f}, LS::Inactive, [](Lab& l) {
            l.walkOnGroundStateData.speed = 1;
            l.walkOnGroundStateData.changeDirectionTime = 1;
        });
        e->ExecuteState(LS::WalkOnGroundState);
        w.StepSeconds(0.5);
        // The switch comes halfway through the one-second delay, so the turn is still pending when
        // idle takes over.
        if (replaced) e->ExecuteState(LS::IdleEnemyState);
        EXPECT_TRUE(e->GetIsLookingRight());
        w.StepSeconds(0.6);
        EXPECT_FALSE(e->GetIsLookingRight());
        w.StepSeconds(2);
        EXPECT_FALSE(e->GetIsLookingRight());  // once, not every second
    }
}

TEST(Patrol, RestsAtEachPointThenHeadsForTheNext) {
    TestWorld w;
    StandInHero(w, {-50, 0});
    Ground(w, {0, -0.5f}, {20, 1});
    WayPointManager* route = Route(w, {{-3, 0}, {3, 0}});
    Lab* e = LabEnemy(w, {0, 0.02f}, LS::PatrolState, [&](Lab& l) {
        l.patrolStateData.wayPointManager = route;
        l.patrolStateData.moveSpeed = 2;
        l.patrolStateData.changePositionDelay = 1;
    });
    w.StepSeconds(1.2);  // 1.8 units to come within 1.2 of the first point
    const float restX = At(e).x;
    EXPECT_NEAR(restX, -1.8f, 0.2f);
    EXPECT_FALSE(e->GetIsLookingRight());
    // At speed 2 the first leg takes 0.9 s, so the one-second rest lasts until about 1.9 s. This
    // reading is at 1.8 s, just before it ends.
    w.StepSeconds(0.6);
    EXPECT_NEAR(At(e).x, restX, 0.05f);  // resting
    // Now at 3.3 s, about 1.4 s into the second leg: -1.8 + 2.8 puts the enemy near x = 1.
    w.StepSeconds(1.5);
    EXPECT_GT(At(e).x, restX + 1);  // on to the second point, not back to the first
    EXPECT_TRUE(e->GetIsLookingRight());
    // The second leg is 3.6 units and ends near 3.7 s. At 4.2 s the enemy is in the middle of its
    // next rest.
    w.StepSeconds(0.9);
    EXPECT_NEAR(At(e).x, 1.8f, 0.2f);  // resting short of the second point
}

TEST(MoveJumpingOnGround, HopsOntoAStepNoSoonerThanTwoSecondsApart) {
    TestWorld w;
    StandInHero(w, {-50, 0});
    Ground(w, {0, -0.5f}, {20, 1});
    // Spans x = 1.5 to 6.5, with its top at y = 0.5.
    Ground(w, {4, 0.25f}, {5, 0.5f}, "Step");
    Lab* e = LabEnemy(w, {0, 0.02f}, LS::MoveJumpingOnGroundState, [](Lab& l) {
        l.GetComponent<BoxCollider2D>()->friction = 1;  // lands where it comes down
        l.moveJumpingOnGroundStateData.speed = 3;
        l.moveJumpingOnGroundStateData.jumpForce = 4;
    });
    std::vector<int> hops;
    float previousVy = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        w.StepFrames(1);
        float vy = e->GetRigidbody2D()->velocity().y;
        // A hop is counted on the frame the upward speed rises through 2, so one hop gives one
        // entry however long it climbs.
        if (vy > 2 && previousVy <= 2) hops.push_back(frame);
        previousVy = vy;
        if (frame == 60) {
            EXPECT_NEAR(At(e).y, 0.5f, 0.05f);  // the first hop landed on the step
        }
    }
    // With fewer than two hops the loop below would compare nothing and pass.
    ASSERT_GE(hops.size(), 2u);
    // Two seconds are 120 frames; one frame of slack allows for where the take-off falls between
    // samples.
    for (size_t i = 1; i < hops.size(); ++i) EXPECT_GE(hops[i] - hops[i - 1], 119);
}

TEST(RollOnGround, StopsSpinningInTheAirAndTakesItsDirectionAgainOnLanding) {
    TestWorld w;
    StandInHero(w, {-50, 0});
    // The upper floor ends at x = 2, about one second away at speed 2. The lower one has its top
    // at y = -3 and is wide enough for the rest of the run.
    Ground(w, {0, -0.5f}, {4, 1});
    Ground(w, {0, -3.5f}, {30, 1}, "Below");
    Lab* e = LabEnemy(w, {0, 0.02f}, LS::RollOnGroundState, [&](Lab& l) {
        // The sprite is a child object, so its local angle shows the spin apart from the body's
        // own rotation.
        GameObject* sprite = w.world().CreateGameObject("Sprite", {}, {}, l.transform());
        sprite->AddComponent<SpriteRenderer>();
        l.rollOnGroundStateData.speed = 2;
        l.rollOnGroundStateData.rollingSpeed = 90;
    });
    w.StepSeconds(0.5);
    Transform* sprite = e->GetSpriteRenderer()->transform();
    // 90 degrees per second for half a second gives 45, while the enemy is still on the upper
    // floor near x = 1.
    EXPECT_NEAR(sprite->localEulerAngles().z, 45, 3);
    int airborneFrames = 0, spinsInTheAir = 0;
    bool landed = false;
    float last = sprite->localEulerAngles().z;
    for (int i = 0; i < 180; ++i) {
        w.StepFrames(1);
        float now = sprite->localEulerAngles().z;
        if (!e->enemyIsOnGround) {
            // The first two frames off the ground are not judged, which leaves room for the state
            // to notice that it has left the floor.
            if (++airborneFrames > 2 && now != last) ++spinsInTheAir;
        } else if (airborneFrames > 0) {
            landed = true;
        }
        last = now;
    }
    EXPECT_GT(airborneFrames, 10);
    EXPECT_EQ(spinsInTheAir, 0);
    ASSERT_TRUE(landed);
    w.StepFrames(10);
    // Ten frames at 90 degrees per second turn the sprite by 15 degrees.
    EXPECT_GT(std::fabs(sprite->localEulerAngles().z - last), 10);  // spinning again
    EXPECT_NEAR(e->GetRigidbody2D()->velocity().x, 2, 0.05f);  // rolling on below
}

TEST(EnemyAttack, AReplacedLungeStillComesAndItsFinishMarksTheStateThenRunning) {
    TestWorld w;
    StandInHero(w, {-50, 0});
    Ground(w, {0, -0.5f}, {40, 1});
    Lab* e = LabEnemy(w, {0, 0.02f}, LS::Inactive, [](Lab& l) {
        l.enemyAttackStateData.canLunge = true;
        l.enemyAttackStateData.lungeDelay = 1;
        l.enemyAttackStateData.lungeDuration = 0.5f;
        l.enemyAttackStateData.impulseForce = 4;
    });
    e->ExecuteState(LS::EnemyAttackState);
    w.StepSeconds(0.5);
    // Half a second before the lunge is due, so the lunge has to come while idle is running.
    e->ExecuteState(LS::IdleEnemyState);
    w.StepSeconds(0.55);
    EXPECT_NEAR(e->GetRigidbody2D()->velocity().x, 4, 0.1f);  // the lunge, forward
    w.StepSeconds(0.5);
    EXPECT_NEAR(e->GetRigidbody2D()->velocity().x, 0, 1e-3);  // stopped after its duration
    // This is 3.35 s after the attack began. The lunge ran from 1 s to 1.5 s and the two seconds
    // count from its end, so the finish falls at 3.5 s, between this check and the next.
    w.StepSeconds(1.8);
    EXPECT_FALSE(e->stateFinished);
    w.StepSeconds(0.3);
    EXPECT_TRUE(e->stateFinished);  // 2 s after the lunge, whatever runs
    EXPECT_TRUE(e->CurrentStateIs<IdleEnemyState>());
}

TEST(EnemyAttack, WithoutLungeOrExitTimeItNeverFinishes) {
    TestWorld w;
    StandInHero(w, {-50, 0});
    Ground(w, {0, -0.5f}, {10, 1});
    Lab* e = LabEnemy(w, {0, 0.02f}, LS::Inactive);
    e->ExecuteState(LS::EnemyAttackState);
    // Well past the 3.5 s at which the lunging attack above is finished.
    w.StepSeconds(10);
    EXPECT_TRUE(e->CurrentStateIs<EnemyAttackState>());
    EXPECT_FALSE(e->stateFinished);
}

TEST(LanceKnightAttack, BacksOffThenLungesAtOnceWhenItCannotAndDropsItsShieldUntilTheExit) {
    struct Case {
        const char* what;
        bool wallBehind, edgeBehind;
    };
    const Case cases[] = {{"room behind", false, false}, {"wall behind", true, false}, {"edge behind", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        StandInHero(w, {4, 0});
        if (c.edgeBehind)
            Ground(w, {5.2f, -0.5f}, {10, 1});  // ends under the knight's back
        else
            Ground(w, {0, -0.5f}, {20, 1});
        if (c.wallBehind) Ground(w, {-0.4f, 2}, {1, 4}, "Wall");  // its face just behind the knight
        Lab* e = LabEnemy(w, {0.5f, 0.02f}, LS::Inactive, [](Lab& l) {
            l.lanceKnightAttackStateData.speed = 3;
            l.lanceKnightAttackStateData.shiftDistance = 2;
            l.lanceKnightAttackStateData.impulseForce = 5;
        });
        // The shield goes up before the attack starts; otherwise the checks below could not tell
        // that the attack lowers it and that leaving the attack raises it again.
        e->EnemyStartDeffense();
        e->ExecuteState(LS::LanceKnightAttackState);
        // Borrowed from the enemy's current state, so it is read only until the switch to idle
        // below.
        auto* lance = static_cast<LanceKnightAttackState*>(e->currentEnemyState.get());
        // Three frames at speed 3 cover about 0.15 of the 2 units, so a knight with room is still
        // backing off while a cornered one must already be lunging.
        w.StepFrames(3);
        EXPECT_TRUE(e->GetIsLookingRight());  // it faces the hero while it backs off
        const bool cornered = c.wallBehind || c.edgeBehind;
        EXPECT_EQ(lance->lanceAttackState == LanceKnightAttackState::LanceAttackState::Lunge, cornered);
        float furthestBack = At(e).x;
        // Backing off 1.9 units takes about 38 frames, which leaves the rest of these 60 for the
        // lunge to be under way.
        for (int i = 0; i < 60; ++i) {
            w.StepFrames(1);
            furthestBack = std::min(furthestBack, At(e).x);
        }
        EXPECT_EQ(lance->lanceAttackState, LanceKnightAttackState::LanceAttackState::Lunge);
        EXPECT_GT(e->GetRigidbody2D()->velocity().x, 4);  // the lance goes forward
        if (cornered) {
            // The knight started at x = 0.5, so a cornered one may slip back by less than 0.1.
            EXPECT_GT(furthestBack, 0.4f);
        } else {
            EXPECT_NEAR(furthestBack, -1.4f, 0.1f);  // its two units back, less the arrival distance
        }
        EXPECT_FALSE(e->enemyIsDeffending);
        e->ExecuteState(LS::IdleEnemyState);
        EXPECT_TRUE(e->enemyIsDeffending);
    }
}

TEST(FishJump, LeapsWithoutItsColliderAndTakesItBackOnTheWayDown) {
    TestWorld w;
    StandInHero(w, {-50, 0});
    Ground(w, {0, -0.5f}, {10, 1});
    Lab* e = LabEnemy(w, {0, 0.02f}, LS::Inactive, [&](Lab& l) {
        l.fishJumpStateData.jumpForce = 8;
        // Its hurt box keeps the body in the world while the body collider is off.
        GameObject* hurtBox = w.world().CreateGameObject("HurtBox", {}, {}, l.transform());
        auto* box = hurtBox->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.5f, 0.5f};
        box->offset = {0, 0.4f};
    });
    // Gravity and the collider are both off before the leap, so the fish can only come down and
    // land if the state brings them back.
    e->GetEnemyAgent()->PutZeroGravity();
    e->DisableCollision();
    e->ExecuteState(LS::FishJumpState);
    w.StepSeconds(0.4);
    EXPECT_GT(At(e).y, 1.5f);
    EXPECT_FALSE(e->collider2D->enabled());
    EXPECT_FALSE(e->stateFinished);
    w.StepSeconds(2.5);
    EXPECT_TRUE(e->collider2D->enabled());
    EXPECT_TRUE(e->stateFinished);
    EXPECT_NEAR(At(e).y, 0, 0.05f);  // landed on the ground it left
    EXPECT_GE(w.Log().Count("FINISH STATE-FishJumpState"), 1u);
}

TEST(ClimbWall, ClimbsToTheTopAndStepsOverIt) {
    TestWorld w;
    StandInHero(w, {-50, 0});
    Ground(w, {0, -0.5f}, {20, 1});
    Ground(w, {2, 1}, {2, 2}, "Wall");  // its face at x = 1, its top at y = 2
    Lab* e = LabEnemy(w, {0.4f, 0.02f}, LS::Inactive, [](Lab& l) {
        l.climbWallStateData.climbSpeed = 2;
        l.climbWallStateData.finishClimbDuration = 0.5f;
    });
    e->ExecuteState(LS::ClimbWallState);
    // One unit up at climb speed 2, about half the height of the wall.
    w.StepSeconds(0.5);
    EXPECT_NEAR(At(e).x, 0.4f, 0.05f);
    EXPECT_GT(At(e).y, 0.8f);  // straight up the face
    // The other half takes about 0.5 s more and the step over the top 0.5 s, so both are done by
    // 1.7 s.
    w.StepSeconds(1.2);
    EXPECT_GT(At(e).y, 1.6f);
    EXPECT_GT(At(e).x, 1.0f);  // over the top
    EXPECT_TRUE(e->stateFinished);
}
