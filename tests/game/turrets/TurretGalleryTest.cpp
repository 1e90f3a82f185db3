/*
 * Loads a whole scene and checks that its turrets work with no set-up from the test beyond
 * stepping time. One six-second run feeds both checks: the sweep's leg index is sampled along the
 * way, while the chaser's aim and the projectiles in flight are read at the end.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/player/PlayerController.h"
#include "game/projectiles/PorjectileGameObject.h"
#include "game/turrets/TurretHalfMoon.h"
#include "game/turrets/TurretPlayerChaser.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// Brings degrees into (-180, 180], so that a difference of 359 reads as -1 and can be compared
// with zero.
float Signed(float degrees) {
    float a = Mathf::Repeat360(degrees);
    return a > 180 ? a - 360 : a;
}

float AngleTo(Vector3 from, Vector3 to) { return std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg; }

}  // namespace

// The gallery's turrets come wired from their templates: the sweep moves on, the chaser turns
// after the hero and its gun fires at him.
TEST(TurretGallery, ItsTurretsComeWiredAndAtWork) {
    Audio::SetBackend(nullptr);
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("TurretGallery")) << w.Log().Dump();
    auto halfMoons = w.world().FindObjectsOfType<TurretHalfMoon>();
    auto chasers = w.world().FindObjectsOfType<TurretPlayerChaser>();
    ASSERT_EQ(halfMoons.size(), 1u);
    ASSERT_EQ(chasers.size(), 1u);
    ASSERT_NE(halfMoons[0]->laserController.Get(), nullptr);
    PlayerController* hero = PlayerController::instance();
    ASSERT_NE(hero, nullptr);
    bool legs[2] = {false, false};
    for (int i = 0; i < 60; ++i) {
        w.StepSeconds(0.1);
        // Both flags set means the index was seen even and odd, so the sweep did not stay on one
        // leg.
        legs[halfMoons[0]->index % 2] = true;
    }
    EXPECT_TRUE(legs[0] && legs[1]) << "the sweep goes there and back";
    const float toHero = AngleTo(chasers[0]->transform()->position(), hero->transform()->position());
    EXPECT_NEAR(Signed(chasers[0]->transform()->eulerAngles().z - toHero), 0, 3);
    EXPECT_FALSE(w.world().FindObjectsOfType<PorjectileGameObject>().empty()) << "its gun is firing";
}
