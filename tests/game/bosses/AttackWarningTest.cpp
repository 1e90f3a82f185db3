#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/AttackWarning.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

// A warning tints the sprite below it from its first frame, lasts its time unless stopped
// earlier, counts once however often the same attack renews it, and leaves the sprite's own
// colour (and any fade in its alpha) as it found it.
TEST(AttackWarning, TintsForItsTimeCountsOncePerAttackAndGivesTheColourBack) {
    TestWorld w;
    GameObject* boss = w.Create("Boss");
    GameObject* art = w.Create("Sprite");
    art->transform()->SetParent(boss->transform(), false);
    auto* sprite = art->AddComponent<SpriteRenderer>();
    const Color own{0.8f, 0.9f, 1, 0.5f};
    sprite->color = own;
    auto* warning = boss->AddComponent<AttackWarning>();
    ASSERT_EQ(warning->sprite.Get(), sprite) << "found below it";

    warning->Warn(0.5f);
    EXPECT_TRUE(warning->IsWarning());
    EXPECT_LT(sprite->color.g, own.g * 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.a, own.a);
    w.StepSeconds(0.3);
    warning->Warn(0.4f);  // the same attack, still coming
    EXPECT_EQ(warning->warningsGiven(), 1);
    w.StepSeconds(0.3);
    EXPECT_TRUE(warning->IsWarning()) << "renewed: lasts 0.4 s from the renewal";
    EXPECT_LT(sprite->color.g, own.g);
    w.StepSeconds(0.15);
    EXPECT_FALSE(warning->IsWarning());
    EXPECT_EQ(sprite->color, own);

    warning->Warn(2);
    EXPECT_EQ(warning->warningsGiven(), 2);
    w.StepFrames(3);
    warning->Stop();  // the blow left
    EXPECT_FALSE(warning->IsWarning());
    EXPECT_EQ(sprite->color, own);
}
