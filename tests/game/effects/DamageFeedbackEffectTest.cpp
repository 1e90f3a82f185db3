/*
 * Plays the damage flash and hit shake of a sprite step by step and compares the _FlashAmount
 * material value, the flash colour and the local position with what each moment should give. Every
 * test builds its own Flashing with its own world, so the global GameSettings is the one thing
 * tests here share. Step counts assume 60 frames a second, so 12 frames stand for 0.2 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameSettings.h"
#include "game/effects/DamageFeedbackEffect.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// The parent sits at {10, 10, 0}, so local and world positions differ and a shake applied in the
// wrong space would show up.
struct Flashing {
    TestWorld w;
    SpriteRenderer* sprite = nullptr;
    DamageFeedbackEffect* effect = nullptr;
    explicit Flashing(Vector3 localPosition = {0.5f, 1, 0}) {
        GameObject* parent = w.Create("Enemy", {10, 10, 0});
        // The scope stays open until the constructor returns, so parenting, position, components
        // and blinkSpeed are all set before it closes.
        World::ConstructionScope scope(w.world());
        GameObject* go = w.Create("Sprite");
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(localPosition);
        sprite = go->AddComponent<SpriteRenderer>();
        effect = go->AddComponent<DamageFeedbackEffect>();
        // The blink test repeats this 12 in its expected cosine; change both together.
        effect->blinkSpeed = 12;
    }
    float amount() const { return sprite->GetMaterialFloat("_FlashAmount"); }
    Vector3 local() const { return sprite->transform()->localPosition(); }
};

}  // namespace

TEST(DamageFeedbackEffect, StopRightAfterPlayLeavesNoFlash) {
    Flashing f;
    f.effect->PlayBlinkDamageEffect();
    f.effect->StopBlinkDamageEffect();
    EXPECT_FLOAT_EQ(f.amount(), 0);
    // At speed 12 a blink period is about 0.52 s, or 31 frames, so 30 frames would meet the lit
    // half of any blink still running.
    for (int i = 0; i < 30; ++i) {
        f.w.StepFrames(1);
        ASSERT_FLOAT_EQ(f.amount(), 0) << "frame " << i;
    }
}

TEST(DamageFeedbackEffect, BlinksWhiteByTheGamesRunningTime) {
    Flashing f;
    f.w.StepSeconds(0.37);  // not a whole period: the blinking follows the clock, not its start
    // Starts from another colour, so the white seen below must come from the play call.
    f.sprite->flashColor = Color::red();
    f.effect->PlayBlinkDamageEffect();
    EXPECT_EQ(f.sprite->flashColor, Color::white());
    bool sawZero = false, sawPositive = false;
    // One second covers nearly two periods, enough to meet both the clamped zero half and a peak
    // above 0.3.
    for (int i = 0; i < 60; ++i) {
        f.w.StepFrames(1);
        // Routines run after Update in the same frame, at the frame's time.
        float expected = std::max(0.0f, std::cos(Time::time() * 12) * 0.4f);
        ASSERT_NEAR(f.amount(), expected, 1e-5) << "frame " << i;
        sawZero |= f.amount() == 0;
        sawPositive |= f.amount() > 0.3f;
    }
    EXPECT_TRUE(sawZero && sawPositive);
    f.effect->StopBlinkDamageEffect();
    f.w.StepFrames(2);
    EXPECT_FLOAT_EQ(f.amount(), 0);
}

TEST(DamageFeedbackEffect, TwoFlashesATenthApartBothEndAtTheFirstOnesEnd) {
    Flashing f;
    f.effect->PlayDamageEffect();
    EXPECT_FLOAT_EQ(f.amount(), 0.4f);
    f.w.StepFrames(6);
    f.effect->PlayDeffenseDamageEffect();  // a parried hit: cyan
    EXPECT_EQ(f.sprite->flashColor, Color::cyan());
    // Frame 11 of the first flash; its reset comes at frame 12, while the second flash, begun at
    // frame 6, would last until frame 18 by itself.
    f.w.StepFrames(5);
    EXPECT_FLOAT_EQ(f.amount(), 0.4f) << "0.18 s";
    f.w.StepFrames(1);
    EXPECT_FLOAT_EQ(f.amount(), 0) << "0.2 s: the first flash's reset clears the second one early";
    // Reaches frame 22, past the second flash's own end, so its late reset must leave zero too.
    f.w.StepFrames(10);
    EXPECT_FLOAT_EQ(f.amount(), 0);
}

TEST(DamageFeedbackEffect, ShakesWithinFactorXAndReturnsToItsCreationPosition) {
    Flashing f;
    f.w.StepFrames(1);
    const Vector3 home = f.local();
    // Moved since creation: the shake still returns to where it was made.
    f.sprite->transform()->SetLocalPosition({3, 4, 0});
    // A zero duration puts the sprite home within the call, with no frame stepped.
    f.effect->ShakeSprite(0);
    EXPECT_EQ(f.local(), home);

    f.effect->factorX = 0.2f;
    f.effect->ShakeSprite(0.5f);
    float widest = 0;
    bool left = false, right = false;
    // 29 steps are about 0.48 s, so each sample falls inside the 0.5 s shake; the two steps after
    // the loop pass its end.
    for (int i = 0; i < 29; ++i) {
        Vector3 p = f.local();
        EXPECT_FLOAT_EQ(p.y, home.y);
        float dx = p.x - home.x;
        EXPECT_LE(std::fabs(dx), 0.2f + 1e-6f);
        widest = std::max(widest, std::fabs(dx));
        left |= dx < -0.05f;
        right |= dx > 0.05f;
        f.w.StepFrames(1);
    }
    EXPECT_GT(widest, 0.1f);
    EXPECT_TRUE(left && right) << "it shakes from side to side";
    f.w.StepFrames(2);
    EXPECT_EQ(f.local(), home);
}

// The player's settings: shake off stills the hit jitter; fewer flashes draw the same flash
// as an outline (the renderer draws the rim instead of the overlay).
TEST(DamageFeedbackEffect, ShakeOffStillsTheJitterAndReducedFlashesTurnTheFlashIntoAnOutline) {
    // The settings are global, so a copy is put back before the default case runs. Keep to EXPECT
    // until then: a failing ASSERT would return early and leave the changed settings to later
    // tests.
    const GameSettings saved = GameSettings::Current();
    GameSettings::Current().screenShake = ScreenShake::Off;
    GameSettings::Current().reducedFlashes = true;
    {
        Flashing f;
        f.w.StepFrames(1);
        const Vector3 home = f.local();
        f.effect->factorX = 0.2f;
        f.effect->ShakeSprite(0.5f);
        for (int i = 0; i < 30; ++i) {
            f.w.StepFrames(1);
            EXPECT_EQ(f.local(), home);
        }
        f.effect->PlayDamageEffect();
        EXPECT_GT(f.amount(), 0);
        EXPECT_TRUE(f.sprite->flashOutline);
    }
    GameSettings::Current() = saved;
    Flashing f;
    f.effect->PlayDamageEffect();
    EXPECT_FALSE(f.sprite->flashOutline) << "the white overlay by default";
}
