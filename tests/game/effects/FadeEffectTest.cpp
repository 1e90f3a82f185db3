/*
 * Runs the same fade tests against a sprite's colour and a canvas group's alpha, by way of two
 * small adapters with matching members. A fade starts from the end opposite its goal, takes its
 * first step inside the call and the rest with the frames, so the tests count steps of a sixtieth
 * of a second. Separate tests follow for what only one kind does or is checked for.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/effects/CanvasFadeEffect.h"
#include "game/effects/SpriteFadeEffect.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// The two fades differ only in what carries the alpha.
struct SpriteFade {
    SpriteRenderer* renderer;
    SpriteFadeEffect* fade;
    explicit SpriteFade(TestWorld& w) {
        GameObject* go = w.Create("sprite");
        renderer = go->AddComponent<SpriteRenderer>();
        renderer->color = {0.2f, 0.4f, 0.6f, 1};
        // Added after the colour is set, because the colour that the effect restores is the one
        // present at its creation.
        fade = go->AddComponent<SpriteFadeEffect>();
        // Speed 2 means a fade of 1 / 2 s, which is 30 frames with 2 / 60 of alpha in each.
        fade->fadeSpeed = 2;
    }
    float alpha() const { return renderer->color.a; }
    void SetAlpha(float a) { renderer->color.a = a; }
};
struct CanvasFade {
    CanvasGroup* group;
    CanvasFadeEffect* fade;
    explicit CanvasFade(TestWorld& w) {
        GameObject* go = w.Create("screen");
        group = go->AddComponent<CanvasGroup>();
        fade = go->AddComponent<CanvasFadeEffect>();
        fade->fadeSpeed = 2;
    }
    float alpha() const { return group->alpha; }
    void SetAlpha(float a) { group->alpha = a; }
};

// The typed tests use just the constructor, fade, alpha() and SetAlpha(), so one test body serves
// both adapters. A further kind of fade needs these members and a place in FadeKinds.
template <typename T>
class FadeEffects : public ::testing::Test {};
using FadeKinds = ::testing::Types<SpriteFade, CanvasFade>;
TYPED_TEST_SUITE(FadeEffects, FadeKinds);

}  // namespace

TYPED_TEST(FadeEffects, AFadeOutOfAnInvisibleVisualShowsItAtOnceThenFadesInHalfASecond) {
    TestWorld w;
    TypeParam v(w);
    v.SetAlpha(0);
    v.fade->FadeOut();
    // The call itself takes one step, down to about 0.967. After 28 frames 29 of the 30 steps are
    // done and about 0.033 is left; the 3 frames after that reach 0.
    EXPECT_NEAR(v.alpha(), 1 - 2.0f / 60, 1e-5) << "opaque, then the first step";
    w.StepFrames(28);
    EXPECT_GT(v.alpha(), 0);
    EXPECT_FALSE(v.fade->ScreenIsShowing());
    w.StepFrames(3);
    EXPECT_FLOAT_EQ(v.alpha(), 0);
}

TYPED_TEST(FadeEffects, AFadeStoppedHalfWayStaysThereAndStartsAgainFromTheOppositeEnd) {
    TestWorld w;
    TypeParam v(w);
    v.fade->FadeIn();
    w.StepFrames(15);
    float half = v.alpha();
    // One step in the call and 15 in the frames make 16 / 30, about 0.53, which the tolerance
    // admits.
    EXPECT_NEAR(half, 0.5f, 0.05f);
    EXPECT_FALSE(v.fade->ScreenIsShowing()) << "not during the fade";
    v.fade->StopAllRoutines();
    w.StepFrames(10);
    EXPECT_FLOAT_EQ(v.alpha(), half) << "left where the last step put it";
    v.fade->FadeIn();
    EXPECT_NEAR(v.alpha(), 2.0f / 60, 1e-5) << "from transparent again, not from half way";
    int frames = 0;
    while (!v.fade->ScreenIsShowing() && frames < 120) w.StepFrames(1), ++frames;
    EXPECT_FLOAT_EQ(v.alpha(), 1);
    EXPECT_NEAR(frames, 30, 1) << "a whole fade of 1 / fadeSpeed seconds";
}

TYPED_TEST(FadeEffects, RequestFlagsStartBothFadesAndFadeOutAndDisableSwitchesTheObjectOff) {
    TestWorld w;
    TypeParam v(w);
    // With both requests in one frame, the test leaves open which fade wins. It asks that the
    // alpha comes to rest at one end, not in between.
    v.fade->fadeIn = true;
    v.fade->fadeOut = true;
    w.StepFrames(1);
    EXPECT_FALSE(v.fade->fadeIn || v.fade->fadeOut) << "each request is taken once";
    w.StepSeconds(1);
    float settled = v.alpha();
    EXPECT_TRUE(settled == 0 || settled == 1) << "both ran to their ends: " << settled;
    v.fade->FadeOutAndDisable();
    w.StepSeconds(1);
    // The object is switched off, not destroyed, so v.fade can still be read here.
    EXPECT_FALSE(v.fade->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(v.alpha(), 0);
}

TEST(SpriteFadeEffect, RestoresTheColourItHadOnCreation) {
    TestWorld w;
    SpriteFade v(w);
    v.renderer->color = Color::red();  // a tint since
    v.fade->FadeIn();
    w.StepSeconds(1);
    EXPECT_EQ(v.renderer->color, (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST(CanvasFadeEffect, HideMakesTheScreenInvisibleAtOnce) {
    TestWorld w;
    CanvasFade v(w);
    EXPECT_TRUE(v.fade->ScreenIsShowing());
    v.fade->Hide();
    EXPECT_FLOAT_EQ(v.alpha(), 0);
    EXPECT_FALSE(v.fade->ScreenIsShowing());
}
