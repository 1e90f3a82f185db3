/*
 * Steps a boss arena's supply through time and judges it by how many pick-ups the whole world
 * holds: two once stocked, one after a loss, two again, and still one when a loss follows the
 * boss's end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/bosses/BossArenaSupply.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUpPickUpController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

// A pick-up taken from the supply comes back after the restock time, and only while the boss
// lives; each place holds one pick-up at a time.
TEST(BossArenaSupply, ATakenPickUpComesBackAfterItsTimeWhileTheBossLives) {
    Audio::SetBackend(nullptr);
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
    GameManager::instance()->gameState = GameState::InGame;
    auto* supply = w.Spawn<BossArenaSupply>("Supply", {20, -1, 0});
    supply->pickUp = {"PowerUps/PotionPickUp"};
    supply->places = {{0, 0}, {3, 0}};
    supply->restockSeconds = 2;
    auto stocked = [&] { return w.world().FindObjectsOfType<PowerUpPickUpController>().size(); };
    // Destroying the object stands in for the hero taking it; front() needs at least one pick-up
    // left.
    auto take = [&] { Destroy(w.world().FindObjectsOfType<PowerUpPickUpController>().front()->gameObject()); };
    w.StepFrames(2);
    ASSERT_EQ(stocked(), 2u) << w.Log().Dump();

    take();
    // 1.8 s stays under the 2 s restock time; the next 0.4 s makes 2.2 s, just past it.
    w.StepSeconds(1.8);
    EXPECT_EQ(stocked(), 1u) << "back too soon";
    w.StepSeconds(0.4);
    EXPECT_EQ(stocked(), 2u) << "not back after its time";
    // Longer than another whole restock, so a second pick-up on a full place would raise the
    // count.
    w.StepSeconds(3);
    EXPECT_EQ(stocked(), 2u) << "a stocked place holds one";

    supply->FinalBossWasDestroyed();
    take();
    w.StepSeconds(3);
    EXPECT_EQ(stocked(), 1u) << "restocked after the boss was gone";
}
