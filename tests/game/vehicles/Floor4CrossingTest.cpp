#include <algorithm>

#include <gtest/gtest.h>

#include "game/scenes/SceneLoadingFixture.h"
#include "game/turrets/TurretHalfMoon.h"
#include "game/turrets/TurretPlayerChaser.h"
#include "game/vehicles/Asteroid.h"
#include "game/vehicles/FloatingVehicleController.h"
#include "game/world/ScenePortal.h"

using namespace engine;
using namespace game;

// Floor4's pit as a player meets it: from the pit room's door onto the vehicle at the pit's near
// edge, carried over, and off at the far edge to the floor door up. The rooms before it are
// played by Floor4's run (tests/game/floors/Floor4RunTest.cpp); here the hero starts at the door.
TEST(Floor4, AHeroRidesTheVehicleOverThePit) {
    scene_testing::Loader f;
    f.Load(SceneId::Floor4);
    ASSERT_EQ(f.Active(), "Floor4") << f.w.Log().Dump();
    EXPECT_EQ(f.w.Log().CountErrors(), 0u) << f.w.Log().Dump();
    EXPECT_EQ(f.w.world().FindObjectsOfType<TurretHalfMoon>().size(), 2u);
    EXPECT_EQ(f.w.world().FindObjectsOfType<TurretPlayerChaser>().size(), 1u);
    EXPECT_EQ(f.w.world().FindObjectsOfType<Asteroid>().size(), 3u);
    auto vehicles = f.w.world().FindObjectsOfType<FloatingVehicleController>();
    ASSERT_EQ(vehicles.size(), 1u);
    FloatingVehicleController* vehicle = vehicles[0];
    ScenePortal* up = f.Door(false);
    ASSERT_NE(up, nullptr);
    PlayerController* hero = f.Hero();
    ASSERT_TRUE(hero && hero->isControlable);
    Input& in = f.w.Input();
    const float nearDeck = vehicle->transform()->position().x;
    hero->transform()->SetPosition({nearDeck - 6, -13, 0});
    f.w.StepSeconds(0.2);

    // To the middle of the waiting vehicle's deck.
    ASSERT_TRUE(f.StepUntil([&] {
        in.ScriptAxis("Horizontal", hero->isControlable ? 1 : 0);
        return hero->transform()->position().x >= nearDeck;
    }, 40)) << "stuck at x " << f.HeroAt().x;
    in.ScriptAxis("Horizontal", 0);
    f.w.StepSeconds(0.5);
    ASSERT_EQ(hero->transform()->parent(), vehicle->transform()) << "aboard";
    float lowest = f.HeroAt().y;
    ASSERT_TRUE(f.StepUntil([&] {
        lowest = std::min(lowest, f.HeroAt().y);
        return !vehicle->activeFollowPoints && vehicle->activeToFollowPoints;
    }, 15)) << "the vehicle never reached its far stop";
    EXPECT_GT(lowest, -13.3f) << "carried over, not fallen";

    // Off at the far edge, through the landing's door and on to the door up.
    const float door = up->transform()->position().x;
    EXPECT_TRUE(f.StepUntil([&] {
        in.ScriptAxis("Horizontal", hero->isControlable ? 1 : 0);
        return f.HeroAt().x >= door - 1 && hero->playerIsOnGround && hero->isControlable;
    }, 10)) << "stuck at x " << f.HeroAt().x;
    in.ScriptAxis("Horizontal", 0);
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_NEAR(f.HeroAt().y, -13, 0.1f) << "on the landing";
    EXPECT_GT(hero->GetHealth(), 0);
}
