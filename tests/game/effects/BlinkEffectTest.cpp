/*
 * Drives one sprite's blinking, hiding and fading frame by frame and reads its alpha after the
 * steps. A frame lasts a sixtieth of a second, so durations turn into frame counts. The tests
 * share a fixture, and each ends by checking that red, green and blue were left alone.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/BlinkEffect.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

struct Blinking {
    TestWorld w;
    SpriteRenderer* sprite = nullptr;
    BlinkEffect* effect = nullptr;
    Blinking() {
        // Stays open until the constructor returns, so the renderer, its tint and the blink speed
        // are all in place when construction ends.
        World::ConstructionScope scope(w.world());
        GameObject* go = w.Create("Medusa");
        sprite = go->AddComponent<SpriteRenderer>();
        sprite->color = {0.2f, 0.6f, 0.4f, 1};  // the tint is kept through every change
        effect = go->AddComponent<BlinkEffect>();
        effect->blinkSpeed = 9;
    }
    void ExpectTint() const {
        EXPECT_FLOAT_EQ(sprite->color.r, 0.2f);
        EXPECT_FLOAT_EQ(sprite->color.g, 0.6f);
        EXPECT_FLOAT_EQ(sprite->color.b, 0.4f);
    }
};

}  // namespace

TEST(BlinkEffect, ATimedBlinkingNeverShowsMoreThanItsPeakAndEndsFullyVisible) {
    Blinking f;
    f.effect->PlayBlinkEffect(2);
    float lowest = 1;
    // Two seconds are 120 frames. The peak of 0.4 holds for the first 119, and the 120th clears
    // the flag and restores full alpha.
    for (int i = 0; i < 119; ++i) {
        f.w.StepFrames(1);
        ASSERT_LE(f.sprite->color.a, 0.4f + 1e-6f) << "frame " << i;
        lowest = std::min(lowest, f.sprite->color.a);
    }
    EXPECT_LT(lowest, 0.05f) << "it dips to clear";
    f.w.StepFrames(1);
    EXPECT_FALSE(f.effect->playBlinkEffect);
    EXPECT_FLOAT_EQ(f.sprite->color.a, 1);
    // Ten further frames show that no routine is left to write the alpha again.
    f.w.StepFrames(10);
    EXPECT_FLOAT_EQ(f.sprite->color.a, 1);
    f.ExpectTint();
}

TEST(BlinkEffect, DissapearDuringABlinkingHidesTheSpriteAndEndsTheBlinking) {
    Blinking f;
    f.effect->PlayBlinkEffect();
    f.w.StepFrames(7);
    f.effect->Dissapear();
    EXPECT_FLOAT_EQ(f.sprite->color.a, 0);
    // A blinking that was still running would raise the alpha within these frames.
    for (int i = 0; i < 20; ++i) {
        f.w.StepFrames(1);
        ASSERT_FLOAT_EQ(f.sprite->color.a, 0) << "frame " << i;
    }
    f.ExpectTint();
}

TEST(BlinkEffect, FadesInFromClearToExactlyOpaque) {
    Blinking f;
    f.effect->fadeInSpeed = 2;  // half a second
    f.effect->FadeInEffect();
    EXPECT_FLOAT_EQ(f.sprite->color.a, 0);
    float last = 0;
    int frames = 0;
    // The limit of 120 keeps a fade that never reaches 1 from looping for ever. At speed 2 the
    // fade lasts 1 / 2 s, about 30 frames, and the tolerance below allows for the steps at either
    // end.
    while (f.sprite->color.a < 1 && frames < 120) {
        f.w.StepFrames(1);
        ++frames;
        ASSERT_GE(f.sprite->color.a, last);
        ASSERT_LE(f.sprite->color.a, 1);
        last = f.sprite->color.a;
    }
    EXPECT_NEAR(frames, 31, 2);
    EXPECT_FLOAT_EQ(f.sprite->color.a, 1);
    f.ExpectTint();
}
