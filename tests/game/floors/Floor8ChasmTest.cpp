// Floor8's chasm is three deep: a hero who misses the slab must get out again, or the floor
// can't be finished. The chain by the near wall is the way out; the far wall is only a step.
#include <gtest/gtest.h>

#include "game/scenes/SceneLoadingFixture.h"

using scene_testing::Loader;

TEST(Floor8Chasm, AHeroFallenInIsLiftedOutByTheChainOntoTheNearSide) {
    Loader f;
    f.Load(game::SceneId::Floor8);
    ASSERT_NE(f.Hero(), nullptr);
    ASSERT_EQ(f.Active(), "Floor8");
    f.Hero()->UpdatePosition({45.5f, -15.9f});  // under the slab, on the chasm's floor
    f.w.StepSeconds(1);
    ASSERT_LT(f.HeroAt().y, -15.5f) << "down in the chasm";
    // Walk left to the chain, ride it up and step off onto the floor line.
    f.w.Input().ScriptAxis("Horizontal", -1);
    auto out = [&] { return f.HeroAt().y > -13.1f && f.HeroAt().x < 41 && f.Hero()->playerIsOnGround; };
    EXPECT_TRUE(f.StepUntil(out, 10)) << "the hero at " << f.HeroAt().x << ", " << f.HeroAt().y;
}
