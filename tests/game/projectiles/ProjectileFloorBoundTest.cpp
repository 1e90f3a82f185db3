/*
 * Checks the height below which a falling projectile is lost, first as a plain query and then
 * through potions that drop past it. The query takes no arguments and answers from the rooms and
 * ground that exist at the time, so each part builds its own world. The two potions differ in
 * whether they have already broken when they cross the bound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "ProjectileFixtures.h"
#include "engine/physics/TileCollider2D.h"
#include "game/projectiles/BluePotionProjectile.h"
#include "game/projectiles/ProjectileFloorBound.h"
#include "game/projectiles/PurplePotionProjectile.h"
#include "game/world/AreaManager.h"

using namespace engine;
using namespace game;
using namespace projectile_test;
using testing_support::TestWorld;

namespace {

// The boundaries start at 0, so `at` is the room's lower left corner and at.y its bottom. They are
// set inside the construction scope, before the room wakes.
AreaManager* Room(TestWorld& w, Vector3 at, float width, float height) {
    World::ConstructionScope scope(w.world());
    auto* room = w.Create("Room", at)->AddComponent<AreaManager>();
    room->boundaryData.boundaryX = {0, width};
    room->boundaryData.boundaryY = {0, height};
    return room;
}

}  // namespace

TEST(ProjectileFloorBound, IsTheLowestRoomsBottomElseTheGroundsElseNone) {
    {
        TestWorld w;
        // Minus infinity lets callers compare without a special case, as no height is below it.
        EXPECT_EQ(LowestFloorBound(), -std::numeric_limits<float>::infinity()) << "nothing to fall below";
    }
    {
        TestWorld w;
        GameObject* ground = w.Create("Ground", {-10, 0});
        // Three rows of one unit hang down from y = 0, the first of them empty, so the lowest
        // tiles end at -3.
        ground->AddComponent<TileCollider2D>()->rows = {"....", "####", "####"};
        w.StepFrames(1);
        EXPECT_NEAR(LowestFloorBound(), -3, 0.02f) << "the bottom of the tiles (and the shapes' skin)";
        // The bottoms are at -20 and -8, and the lower one counts.
        Room(w, {0, -20}, 20, 12);
        Room(w, {20, -8}, 10, 12);
        EXPECT_NEAR(LowestFloorBound(), -20, 1e-4f) << "rooms go first";
    }
}

TEST(ProjectileFloorBound, APotionThrownIntoTheVoidIsGoneOnceBelowTheFloor) {
    TestWorld w;
    Room(w, {-5, -10}, 20, 15);  // its bottom at y = -10
    Shape falling{.gravityScale = 1};
    auto* potion = MakeProjectile<BluePotionProjectile>(w, {0, 0}, Mask({"Enemy"}), Mask({"Ground"}), {}, falling);
    Ref<GameObject> go = potion->gameObject();
    potion->ApplyForce({2, 3});
    float lastSeen = 0;
    for (;;) {
        w.StepFrames(1);
        if (!go.Get()) break;
        // Read only after the check above, since the transform goes with the object.
        lastSeen = go->transform()->position().y;
        ASSERT_LT(w.world().frameCount(), 600u) << "still falling after 10 s";
    }
    // Seen last above the bound, within one frame's fall of it (about 14 units a second there).
    EXPECT_GE(lastSeen, -10);
    // At 14 units a second one frame covers about 0.24, which fits in the 0.3 allowed.
    EXPECT_LT(lastSeen, -9.7f);
}

// A purple potion that broke just above the bound and then fell through it still lays its chain.
TEST(ProjectileFloorBound, APotionThatBrokeRunsItsChainEvenOnceBelowTheFloor) {
    testing_support::ScratchContent content;
    WriteEffects(content);
    TestWorld w;
    Room(w, {-5, -10}, 20, 15);
    // A trigger, so the potion breaks on it and keeps falling. It touches the box at about y =
    // -9.4, some 0.2 s after launch.
    Block(w, "Enemy", {0, -9.7f}, {2, 0.2f}, true);
    Shape falling{.gravityScale = 1};
    auto* potion = MakeProjectile<PurplePotionProjectile>(w, {0, -8}, Mask({"Enemy"}), {}, [](PurplePotionProjectile& p) {
        p.delta = 1;
        p.explosions = {{"Test/Flame0"}, {"Test/Flame1"}, {"Test/Flame2"}};
    }, falling);
    Ref<GameObject> go = potion->gameObject();
    potion->ApplyForce({0, -6});
    // Falls between two moments: the potion passes -10 at roughly 0.27 s, and its chain ends at
    // roughly 0.8 s.
    w.StepSeconds(0.5);
    ASSERT_TRUE(go.Get());
    EXPECT_TRUE(potion->onCollisioned);
    EXPECT_LT(potion->transform()->position().y, -10) << "fallen through the bound meanwhile";
    w.StepSeconds(0.5);
    EXPECT_EQ(CountNamed(w, "Flame0") + CountNamed(w, "Flame1") + CountNamed(w, "Flame2"), 3);
    EXPECT_FALSE(go.Get()) << "ended by its chain";
}
