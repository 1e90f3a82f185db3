#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/hazards/LaserController.h"
#include "game/hazards/LaserSwitchController.h"
#include "game/turrets/TurretHalfMoon.h"
#include "game/turrets/TurretPlayerChaser.h"
#include "../world/WorldFixture.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// Degrees in (-180, 180].
float Signed(float degrees) {
    float a = Mathf::Repeat360(degrees);
    return a > 180 ? a - 360 : a;
}

float AngleTo(Vector3 from, Vector3 to) { return std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg; }

}  // namespace

// The sweep goes leg by leg to each target in turn, and the beam burns on every other leg.
TEST(TurretHalfMoon, ItSweepsFromTargetToTargetWithTheBeamOnEveryOtherLeg) {
    Audio::SetBackend(nullptr);
    TestWorld w;
    GameObject* laser = w.Instantiate("Hazards/Laser", {0, 0});
    laser->GetComponent<LaserSwitchController>()->SetEnabled(false);
    GameObject* beam = laser->transform()->Find("Beam")->gameObject();
    const Vector3 targets[] = {{5, 0, 0}, {0, 5, 0}, {-5, 1, 0}};
    auto* turret = w.Spawn<TurretHalfMoon>("Turret");
    for (int i = 0; i < 3; ++i) {
        TurretStateRotation leg;
        leg.target = w.Create("Target" + std::to_string(i), targets[i])->transform();
        leg.delayDuration = 0.6f;
        leg.speed = 4;
        leg.aceleration = 0.2f;
        leg.active = i % 2 == 0;
        turret->states.push_back(leg);
    }
    turret->laserController = laser->GetComponent<LaserController>();
    w.StepFrames(1);
    EXPECT_NEAR(Signed(turret->transform()->eulerAngles().z), 0, 0.1f) << "aimed at once at the first target";
    EXPECT_EQ(turret->index, 1) << "and already on its way to the second";

    std::vector<int> legs;
    int last = turret->index;
    for (int frame = 0; frame < 60 * 30 && legs.size() < 5; ++frame) {
        w.StepFrames(1);
        if (turret->index == last) continue;
        last = turret->index;
        legs.push_back(last);
        // The leg before it ended at its target.
        const int before = (last + 2) % 3;
        EXPECT_NEAR(Signed(turret->transform()->eulerAngles().z - AngleTo({}, targets[before])), 0,
                    TurretHalfMoon::ReachDegrees + 0.5f)
            << "leg to target " << before;
        w.StepSeconds(0.5);  // still in the pause; the beam's fade is over
        EXPECT_EQ(beam->activeSelf(), turret->states[last].active) << "leg " << last;
        EXPECT_FALSE(turret->activeState) << "it rests before the leg";
    }
    EXPECT_EQ(legs, (std::vector<int>{2, 0, 1, 2, 0}));
}

namespace {

struct ChaserRig {
    world_testing::HeroAndCamera f;
    TurretPlayerChaser* turret = nullptr;
    ChaserRig(Vector3 offsetFromHero, float startAngle, float min, float max) {
        turret = f.w.Spawn<TurretPlayerChaser>("Chaser", f.heroAt() + offsetFromHero);
        turret->transform()->SetEulerAngles({0, 0, startAngle});
        turret->speed = 3;
        turret->activationDelay = 0.5f;
        turret->minRotatation = min;
        turret->maxRotatation = max;
    }
    float Angle() const { return Signed(turret->transform()->eulerAngles().z); }
    float ToHero() const { return AngleTo(turret->transform()->position(), f.hero->transform()->position()); }
};

}  // namespace

// Still for its delay, then it closes on a hero standing still until it aims right at him.
TEST(TurretPlayerChaser, ItWaitsThenItsAimAtAStillHeroGoesToZero) {
    ChaserRig r({4, 3, 0}, 0, -1, -1);
    r.f.w.StepSeconds(0.4);
    EXPECT_NEAR(r.Angle(), 0, 1e-3) << "not yet active";
    r.f.w.StepSeconds(5);
    EXPECT_NEAR(Signed(r.Angle() - r.ToHero()), 0, 0.05f);
    EXPECT_NEAR(r.turret->initialRotation, 0, 1e-3);

    r.turret->GameRestarted();
    EXPECT_NEAR(r.Angle(), 0, 1e-3) << "back to its first turn";
    EXPECT_FALSE(r.turret->active);
}

// With both limits it never turns past them (nor the short way round through the angles it
// must not reach); with only one of them it turns freely.
TEST(TurretPlayerChaser, ItNeverTurnsPastItsRangeAndOneLimitAloneLeavesItFree) {
    struct Case {
        const char* what;
        Vector3 offset;  // from the hero
        float start, min, max;
        float expected;  // -999: right at the hero
    } cases[] = {
        {"hero behind, narrow range", {4, 0.5f, 0}, 0, -60, 60, -60},
        {"across the back", {4, 0.5f, 0}, 160, -170, 170, -170},
        {"only a lower limit", {4, 0.5f, 0}, 0, -60, -1, -999},
        {"only an upper limit", {4, 0.5f, 0}, 0, -1, 60, -999},
    };
    for (const Case& c : cases) {
        ChaserRig r(c.offset, c.start, c.min, c.max);
        const bool limited = c.min != -1 && c.max != -1;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            r.f.w.StepFrames(1);
            if (limited) {
                ASSERT_GE(r.Angle(), c.min - 0.01f) << c.what << " frame " << frame;
                ASSERT_LE(r.Angle(), c.max + 0.01f) << c.what << " frame " << frame;
            }
        }
        const float expected = c.expected == -999 ? r.ToHero() : c.expected;
        EXPECT_NEAR(Signed(r.Angle() - expected), 0, 0.1f) << c.what;
    }
}

