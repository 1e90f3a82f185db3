/*
 * Builds small worlds around hazards instantiated from their templates, steps them by frames or
 * seconds, and checks the public state left behind: active objects, clips, scales, positions and
 * health. Each test makes its own world, so nothing carries over in the components from one test
 * to the next. Settings are written straight into the controllers' fields, mostly before the next
 * step, and take effect when the stepped frames run. The laser and lava tests share small rigs
 * that look up the parts once, while the tests that need a real hero use the shared
 * hero-and-camera fixture.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/hazards/ChainSawController.h"
#include "game/hazards/LaserController.h"
#include "game/hazards/LaserSwitchController.h"
#include "game/hazards/LavaBallController.h"
#include "game/hazards/LavaTankController.h"
#include "game/hazards/PendulumController.h"
#include "../combat/CombatFixtures.h"
#include "../world/WorldFixture.h"

using namespace engine;
using namespace game;
using combat_test::Body;
using testing_support::TestWorld;

// The saw compares each order with the state it holds, so a repeated order costs nothing: left,
// right and right again raise the lamp's play count by one in total.
TEST(ChainSaw, OnlyASwitchToTheOtherStateDoesAnything) {
    Audio::SetBackend(nullptr);
    TestWorld w;
    auto* saw = w.Instantiate("Hazards/ChainSaw", {0, 0})->GetComponent<ChainSawController>();
    // The state is written before the first frame, so the saw starts up already off and its damage
    // object is inactive when the checks begin.
    saw->chainSawState = ChainSawState::TurnOff;
    w.StepFrames(1);
    GameObject* damage = saw->damage.Get();
    Animator* lamp = saw->feedBackAnimator->GetComponent<Animator>();
    Animator* blade = saw->chainSawAnimator->GetComponent<Animator>();
    ASSERT_NE(damage, nullptr);
    EXPECT_FALSE(damage->activeSelf());
    // Later checks are relative to this count, so a clip played during start-up does not upset
    // them.
    const int lampPlays = lamp->playCount();

    saw->LeverIsInLeftState();
    EXPECT_EQ(lamp->playCount(), lampPlays) << "already off: no indicator";
    EXPECT_EQ(saw->chainSawState, ChainSawState::TurnOff);

    saw->LeverIsInRightState();
    EXPECT_TRUE(damage->activeSelf());
    EXPECT_EQ(blade->currentState(), "TurnOn");
    EXPECT_EQ(lamp->currentState(), "GiveFeedback");
    EXPECT_EQ(lamp->playCount(), lampPlays + 1);
    saw->LeverIsInRightState();
    EXPECT_EQ(lamp->playCount(), lampPlays + 1) << "already on";
    // The saw is ready for another order in the same frame it was switched, unlike the blocker,
    // which stays busy for a second.
    EXPECT_TRUE(saw->CanMoveMechanism());

    // Writing the state field alone bypasses the lever methods. The execute flag makes the next
    // frame apply the field to the damage object and the blade, and that frame also clears the
    // flag, so one request is served once.
    saw->chainSawState = ChainSawState::TurnOff;
    saw->execute = true;  // as the editor asks for it
    w.StepFrames(1);
    EXPECT_FALSE(saw->execute);
    EXPECT_FALSE(damage->activeSelf());
    EXPECT_EQ(blade->currentState(), "Idle");
}

// The hero stays on the same spot for half a second with the saw off and then half a second with
// it on, so the switch is the only thing that can explain the lost health.
TEST(ChainSaw, ARunningSawHurtsTheHeroAndAStoppedOneDoesNot) {
    world_testing::HeroAndCamera f;
    Vector3 at = f.heroAt();
    auto* saw = f.w.Instantiate("Hazards/ChainSaw", {at.x + 3, at.y})->GetComponent<ChainSawController>();
    saw->chainSawState = ChainSawState::TurnOff;
    f.w.StepSeconds(2);  // the game is under way: the hero can be hurt
    const float full = f.hero->health;
    f.hero->UpdatePosition({at.x + 3, at.y});
    f.w.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(f.hero->health, full) << "still";
    saw->LeverIsInRightState();
    f.w.StepSeconds(0.5);
    EXPECT_LT(f.hero->health, full) << "running";
}

namespace {

// A laser at the origin, pointing along +x, with its moving parts looked up once. The pointers
// belong to the world w, so they are good only while the rig lives and the objects are not
// destroyed.
struct LaserRig {
    TestWorld w;
    LaserController* laser = nullptr;
    Transform* beam = nullptr;
    Transform* spark = nullptr;
    LaserRig() {
        Audio::SetBackend(nullptr);
        GameObject* go = w.Instantiate("Hazards/Laser", {0, 0});
        laser = go->GetComponent<LaserController>();
        go->GetComponent<LaserSwitchController>()->SetEnabled(false);  // switched by the tests alone
        beam = go->transform()->Find("Beam");
        spark = go->transform()->Find("Spark");
    }
};

}  // namespace

// The beam stops at whatever crosses it, and reaches back to the wall once it has gone.
TEST(Laser, TheBeamEndsWhereTheRayHits) {
    LaserRig r;
    r.w.StepFrames(1);
    EXPECT_FLOAT_EQ(r.beam->localScale().x, 1) << "nothing hit on the first frame: the placed scale";
    // The wall is one unit wide and centred at 6.5, so its near face is at x = 6. The beam's scale
    // is twice its length, which gives 12.
    BoxCollider2D* wall = world_testing::Box(r.w, "Wall", {6.5f, 0}, {1, 4}, {}, "Ground", false);
    r.w.StepFrames(1);
    EXPECT_NEAR(r.beam->localScale().x, 12, 1e-3) << "six units at two a unit";
    EXPECT_NEAR(r.spark->position().x, 6, 1e-3);
    GameObject* crossing = Body(r.w, "Crate", {3, 0});  // no tag the hit box hurts: it stays armed
    // The layer is set before any frame runs, so the first ray that reaches the body already sees
    // it as an Enemy.
    crossing->layer = Layers::NameToLayer("Enemy");
    r.w.StepFrames(2);
    EXPECT_NEAR(r.beam->localScale().x, 5, 1e-3) << "to the near face of the unit box at 3";
    EXPECT_NEAR(r.spark->position().x, 2.5f, 1e-3);
    Collider2D* hitBox = r.beam->Find("HitBox")->GetComponent<Collider2D>();
    // Centre minus half the width is the box's left edge. Checking edge and width together shows
    // that the collider follows the picture's scale, so the laser hurts only as far as it is
    // drawn.
    EXPECT_NEAR(hitBox->boundsCenter().x - hitBox->boundsSize().x / 2, 0, 0.05f) << "the hit box starts at the laser";
    EXPECT_NEAR(hitBox->boundsSize().x, 2.5f, 0.05f) << "and ends at the hit";
    r.w.world().Destroy(crossing);
    r.w.StepFrames(2);
    EXPECT_NEAR(r.beam->localScale().x, 12, 1e-3);
    r.w.world().Destroy(wall->gameObject());
    r.w.StepFrames(2);
    // Without a hit there is no new distance to apply, so the beam keeps the 12 it had from the
    // wall that is now gone.
    EXPECT_NEAR(r.beam->localScale().x, 12, 1e-3) << "hitting nothing keeps the last length";
}

TEST(Laser, TheBeamFollowsTheLasersTurn) {
    LaserRig r;
    // A turn of -90 degrees takes +x to -y. The floor is one unit thick and centred at -4.5, so
    // its top is at -4: four units of beam, a scale of 8.
    r.laser->transform()->SetEulerAngles({0, 0, -90});
    world_testing::Box(r.w, "Floor", {0, -4.5f}, {4, 1}, {}, "Ground", false);
    r.w.StepFrames(1);
    EXPECT_NEAR(r.laser->direction.y, -1, 1e-4);
    EXPECT_NEAR(r.beam->localScale().x, 8, 1e-3);
    EXPECT_NEAR(r.spark->position().y, -4, 1e-3);
}

// Hiding is delayed and showing is immediate: the objects stay active until the fade out is over,
// but Activate makes them active within the call and only the colour takes time to return.
TEST(Laser, DesactivateFadesTheBeamOutThenHidesItAndActivateBringsItBack) {
    LaserRig r;
    world_testing::Box(r.w, "Wall", {6.5f, 0}, {1, 4}, {}, "Ground", false);
    r.w.StepFrames(1);
    auto* picture = r.beam->GetComponent<SpriteRenderer>();
    r.laser->Desactivate();
    r.w.StepSeconds(0.1);
    EXPECT_TRUE(r.beam->gameObject()->activeSelf()) << "fading, still there and still hurting";
    EXPECT_LT(picture->color.a, 1);
    r.w.StepSeconds(0.3);
    EXPECT_FALSE(r.beam->gameObject()->activeSelf());
    EXPECT_FALSE(r.spark->gameObject()->activeSelf());
    r.laser->Activate();
    EXPECT_TRUE(r.beam->gameObject()->activeSelf());
    EXPECT_TRUE(r.spark->gameObject()->activeSelf());
    r.w.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(picture->color.a, 1);
    r.laser->Desactivate();
    r.w.StepSeconds(0.1);
    r.laser->Activate();  // switched back in the middle of the fade out
    // Half a second outlasts what was left of the interrupted fade, which had hidden the beam by
    // 0.4 s in the first round. A fade left running would therefore have switched the beam off by
    // now.
    r.w.StepSeconds(0.5);
    EXPECT_TRUE(r.beam->gameObject()->activeSelf()) << "the old fade out does not hide it afterwards";
    EXPECT_FLOAT_EQ(picture->color.a, 1);
}

// Where no turret owns a laser, its own switch lights and darkens it in turn, from its delay on.
TEST(Laser, ItsSwitchLightsAndDarkensItInTurn) {
    Audio::SetBackend(nullptr);
    TestWorld w;
    GameObject* go = w.Instantiate("Hazards/Laser", {0, 0});
    auto* cycle = go->GetComponent<LaserSwitchController>();
    cycle->onSeconds = 1;
    cycle->offSeconds = 0.5f;
    cycle->startDelay = 0.5f;
    GameObject* beam = go->transform()->Find("Beam")->gameObject();
    // With a delay of 0.5, 1 s on and 0.5 s off, the beam is lit from 0.5 to 1.5, dark to 2.0, lit
    // to 3.0, dark to 3.5 and then lit again. The probes keep at least 0.1 s away from each
    // change, so a frame of rounding does not matter.
    struct Probe {
        double at;
        bool lit;
    } probes[] = {{1.4, true}, {1.8, false}, {2.3, true}, {3.3, false}, {3.8, true}};
    double now = 0;
    for (const Probe& p : probes) {
        // StepSeconds takes a duration, so the absolute probe times are turned into differences:
        // from 1.4 to 1.8 is a step of 0.4.
        w.StepSeconds(p.at - now);
        now = p.at;
        EXPECT_EQ(beam->activeSelf(), p.lit) << "at " << p.at << " s";
    }
}

namespace {

// The tank with its two balls, watched every frame: which ball is out of its rest.
struct TankWatch {
    TestWorld w;
    LavaTankController* tank = nullptr;
    LavaBallController* balls[2] = {};
    TankWatch() {
        tank = w.Instantiate("Hazards/LavaTank", {0, 0})->GetComponent<LavaTankController>();
        balls[0] = tank->lavaBall1.Get();
        balls[1] = tank->lavaBall2.Get();
    }
    // Only height above the rest counts as out; a ball that sinks below its rest is still reported
    // as resting. The 0.15 margin absorbs small offsets around the rest height.
    bool Out(int i) const { return balls[i]->transform()->position().y - balls[i]->iniPosition.y > 0.15f; }
};

}  // namespace

// Runs 3600 frames, a minute at 60 a second. A throw is recorded on the frame a ball goes from
// resting to out, so a long flight is entered once and the order list can be compared with 0, 1,
// 0, 1.
TEST(LavaTank, TheBallsTakeTurnsForAMinuteAndNeverFlyTogether) {
    TankWatch t;
    std::vector<int> order;
    bool was[2] = {false, false};
    float worstRest = 0;  // how far from its rest a ball sits between its throws
    for (int frame = 0; frame < 60 * 60; ++frame) {
        t.w.StepFrames(1);
        bool out[2] = {t.Out(0), t.Out(1)};
        ASSERT_FALSE(out[0] && out[1]) << "frame " << frame;
        for (int i = 0; i < 2; ++i) {
            if (out[i] && !was[i]) order.push_back(i);
            // A resting ball is by definition at most 0.15 above its rest, so the 0.3 limit
            // checked at the end really guards against sinking below it.
            if (!out[i])
                worstRest = std::max(worstRest, std::fabs(t.balls[i]->transform()->position().y - t.balls[i]->iniPosition.y));
            was[i] = out[i];
        }
    }
    ASSERT_GE(order.size(), 20u) << "a throw of five units at 0.2 a step takes under two seconds";
    for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], static_cast<int>(k % 2)) << "throw " << k;
    // The minute may end between the two balls' turns, so the counts can differ by one.
    EXPECT_NEAR(t.balls[0]->launches, t.balls[1]->launches, 1);
    EXPECT_LT(worstRest, 0.3f) << "no drift over the minute";
}

// Speeds are units a step: a throw higher than the step rises in one; a fall faster than the
// rest band is wide still ends at the rest instead of dropping for ever.
TEST(LavaTank, ABallsStepsAreUnitsAFrame) {
    struct Case {
        const char* what;
        float maxDistance, upSpeed, downSpeed;
        // The rise takes maxDistance divided by upSpeed, and at least one frame: 2 at 3 a step is
        // one frame, 5 at 0.5 is ten. In the second case 5 is not a whole number of 0.7 steps, so
        // the fall does not land exactly on the rest height.
        int risingFrames;
    } cases[] = {
        {"one step up", 2, 3, 0.25f, 1},
        {"a fall faster than the band", 5, 0.5f, 0.7f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TankWatch t;
        LavaBallController* ball = t.balls[0];
        ball->maxDistance = c.maxDistance;
        ball->upSpeed = c.upSpeed;
        ball->downSpeed = c.downSpeed;
        int rising = 0;
        float last = ball->transform()->position().y;
        float lowest = last;
        for (int i = 0; i < 60 * 3; ++i) {
            t.w.StepFrames(1);
            float y = ball->transform()->position().y;
            if (i < 40 && y > last + 1e-4f) ++rising;  // the first throw's rise
            lowest = std::min(lowest, y);
            last = y;
        }
        EXPECT_EQ(rising, c.risingFrames);
        // The fall moves in whole steps and may pass the rest, but by less than one step: with 0.7
        // the ball must stay above rest - 0.7. A ball that missed its rest would keep falling and
        // break this.
        EXPECT_GT(lowest, ball->iniPosition.y - c.downSpeed) << "it stops at its rest";
        EXPECT_GE(ball->launches, 2) << "and it goes again";
    }
}

// The activation circle keeps the radius of 7 it got on creation, so the later write of 3 changes
// nothing. The hero at x = 10 is outside it, and at (2, -2), about 2.83 away, inside.
TEST(Pendulum, SwingsWhileTheHeroIsNearAndStopsWhenAnythingLeaves) {
    TestWorld w;
    auto* pendulum = w.Instantiate("Hazards/Pendulum", {0, 0})->GetComponent<PendulumController>();
    pendulum->radiusActivation = 3;
    w.StepFrames(1);
    EXPECT_FLOAT_EQ(pendulum->GetComponent<CircleCollider2D>()->radius, 7) << "the placed value: set on creation";
    GameObject* hero = Body(w, "Player", {10, 0});
    w.StepFrames(5);
    EXPECT_FALSE(pendulum->active);
    hero->transform()->SetPosition({2, -2, 0});
    w.StepFrames(2);
    ASSERT_TRUE(pendulum->active);
    w.StepSeconds(0.5);
    const float t = Time::time();
    // Euler angles are read here as 0 to 360, so values above 180 are brought back to negative
    // ones: 350 becomes -10. The expected angle uses the game clock itself, not the time since the
    // swing began.
    EXPECT_NEAR(pendulum->transform()->eulerAngles().z > 180 ? pendulum->transform()->eulerAngles().z - 360
                                                              : pendulum->transform()->eulerAngles().z,
                pendulum->angle0 * std::sin(pendulum->phi + pendulum->omega * t), 0.01f);

    GameObject* bat = Body(w, "Enemy", {1, 1});
    w.StepFrames(2);
    EXPECT_TRUE(pendulum->active);
    // Leaving is not filtered by who leaves: the bat going out clears active although the hero has
    // not moved.
    bat->transform()->SetPosition({20, 20, 0});
    w.StepFrames(2);
    EXPECT_FALSE(pendulum->active) << "an enemy leaving stops it, the hero still inside";
    const Vector3 held = pendulum->transform()->eulerAngles();
    w.StepSeconds(0.5);
    EXPECT_EQ(pendulum->transform()->eulerAngles().z, held.z) << "it stays at its last angle";
}

// The blade touches and leaves the hero on each pass. If that contact counted as leaving the
// activation circle, the swing would stop after the first hit, so active must still be true after
// four seconds.
TEST(Pendulum, TheBladeHurtsTheHeroAndItsOwnHitsDoNotStopTheSwing) {
    world_testing::HeroAndCamera f;
    Vector3 at = f.heroAt();
    auto* pendulum = f.w.Instantiate("Hazards/Pendulum", {at.x, at.y + 4.8f})->GetComponent<PendulumController>();
    const float full = f.hero->health;
    f.w.StepSeconds(4);
    EXPECT_TRUE(pendulum->active) << "the blade passed through the hero and kept swinging";
    EXPECT_LT(f.hero->health, full);
}
