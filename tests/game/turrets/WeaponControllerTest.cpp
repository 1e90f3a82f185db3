#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hazards/LaserController.h"
#include "game/hazards/LaserSwitchController.h"
#include "game/projectiles/PorjectileGameObject.h"
#include "game/turrets/WeaponController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

constexpr const char* Bullet = "Projectiles/MagicBall";  // lives four seconds: none is lost meanwhile

struct Gun {
    TestWorld w;
    WeaponController* weapon = nullptr;
    GameObject* owner = nullptr;
    explicit Gun(bool active, bool mirrored = false, float angle = 0) {
        Audio::SetBackend(nullptr);
        owner = w.Create("Owner", {0, 0});
        if (mirrored) owner->transform()->SetEulerAngles({0, 180, 0});
        GameObject* go = w.world().CreateGameObject("Gun", {0, 0}, {}, owner->transform());
        go->transform()->SetLocalEulerAngles({0, 0, angle});
        weapon = go->AddComponent<WeaponController>();
        weapon->projectilePrefab.path = Bullet;
        weapon->projectilesNumberPerShoot = 3;
        weapon->delayBetweenShoots = 0.5f;
        weapon->shootRateDelay = 1;
        weapon->shootForce = 6;
        weapon->active = active;
    }
    int Shots() { return static_cast<int>(w.world().FindObjectsOfType<PorjectileGameObject>().size()); }
};

struct Probe {
    double at;
    int shots;
};

// Each probe's time counts from the call.
void ExpectShots(Gun& g, std::initializer_list<Probe> probes, const char* what) {
    double now = 0;
    for (const Probe& p : probes) {
        g.w.StepSeconds(p.at - now);
        now = p.at;
        EXPECT_EQ(g.Shots(), p.shots) << what << " at " << p.at << " s";
    }
}

}  // namespace

// A volley is its count of shots at its spacing; a running gun fires again after its rest,
// one fired on demand does not.
TEST(WeaponController, AVolleyHasItsCountAndSpacingAndOnDemandThereIsOnlyOne) {
    {
        Gun g(true);
        // Shots at 0, 0.5 and 1; the next volley after the last pause and the rest, at 2.5.
        ExpectShots(g, {{0.1, 1}, {0.4, 1}, {0.6, 2}, {1.1, 3}, {2.4, 3}, {2.6, 4}}, "running");
    }
    {
        Gun g(false);
        ExpectShots(g, {{0.5, 0}}, "inactive");
        g.weapon->ShootWeapon();
        ExpectShots(g, {{0.1, 1}, {0.6, 2}, {1.1, 3}, {3.3, 3}}, "on demand");
        EXPECT_FALSE(g.weapon->active) << "it stopped itself";
    }
}

TEST(WeaponController, DesactivateStopsAVolleyHalfWay) {
    Gun g(true);
    g.w.StepSeconds(0.6);
    ASSERT_EQ(g.Shots(), 2);
    g.weapon->Desactivate();
    g.w.StepSeconds(3);
    EXPECT_EQ(g.Shots(), 2);
}

// Shots fly along the gun's facing; an owner turned round mirrors them to the other side at
// the same height.
TEST(WeaponController, ShotsFlyAlongTheFacingAndAMirroredOwnerSendsThemTheOtherWay) {
    struct Case {
        float angle;
        bool mirrored;
        Vector2 expected;
    } cases[] = {
        {0, false, {1, 0}},
        {0, true, {-1, 0}},
        {90, false, {0, 1}},
        {30, false, {std::cos(0.5236f), 0.5f}},
        {30, true, {-std::cos(0.5236f), 0.5f}},
        {-30, true, {-std::cos(0.5236f), -0.5f}},
    };
    for (const Case& c : cases) {
        Gun g(false, c.mirrored, c.angle);
        g.weapon->projectilesNumberPerShoot = 1;
        g.w.StepFrames(1);
        g.weapon->ShootWeapon();
        g.w.StepFrames(1);
        auto shots = g.w.world().FindObjectsOfType<PorjectileGameObject>();
        ASSERT_EQ(shots.size(), 1u);
        Vector2 v = shots[0]->GetComponent<Rigidbody2D>()->velocity();
        const float speed = std::sqrt(v.x * v.x + v.y * v.y);
        ASSERT_GT(speed, 1) << "angle " << c.angle;
        EXPECT_NEAR(v.x / speed, c.expected.x, 1e-3) << "angle " << c.angle << (c.mirrored ? " mirrored" : "");
        EXPECT_NEAR(v.y / speed, c.expected.y, 1e-3) << "angle " << c.angle << (c.mirrored ? " mirrored" : "");
        Vector3 at = shots[0]->transform()->position();
        EXPECT_LT(std::fabs(at.x) + std::fabs(at.y), 0.3f) << "it leaves from the pivot";
    }
}

namespace {

struct LaserGun {
    TestWorld w;
    WeaponController* weapon = nullptr;
    GameObject* beam = nullptr;
    explicit LaserGun(bool active) {
        Audio::SetBackend(nullptr);
        GameObject* laser = w.Instantiate("Hazards/Laser", {0, 0});
        laser->GetComponent<LaserSwitchController>()->SetEnabled(false);  // the gun switches it
        beam = laser->transform()->Find("Beam")->gameObject();
        weapon = w.Spawn<WeaponController>("Gun");
        weapon->laserGameObject = laser->GetComponent<LaserController>();
        weapon->activeDuration = 1;
        weapon->inactiveDuration = 1;
        weapon->active = active;
    }
};

struct LitProbe {
    double at;
    bool lit;
};

void ExpectLit(LaserGun& g, std::initializer_list<LitProbe> probes, const char* what) {
    double now = 0;
    for (const LitProbe& p : probes) {
        g.w.StepSeconds(p.at - now);
        now = p.at;
        EXPECT_EQ(g.beam->activeSelf(), p.lit) << what << " at " << p.at << " s";
    }
}

}  // namespace

// The beam burns for its on-time and rests for its off-time (its fade out takes 0.4 s);
// on demand it gives one pulse and stays dark.
TEST(WeaponController, TheLaserPulsesOnItsTimesAndOnDemandOnce) {
    {
        LaserGun g(true);
        ExpectLit(g, {{0.5, true}, {0.9, true}, {1.6, false}, {1.9, false}, {2.2, true}, {2.9, true}, {3.6, false}},
                  "running");
    }
    {
        LaserGun g(false);
        ExpectLit(g, {{0.6, false}}, "placed dark");
        g.weapon->ShootWeapon();
        ExpectLit(g, {{0.4, true}, {0.9, true}, {1.6, false}, {2.4, false}, {4.4, false}}, "on demand");
        EXPECT_FALSE(g.weapon->active);
    }
}
