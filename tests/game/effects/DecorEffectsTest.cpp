/*
 * Covers the small effects that dress a level: parallax layers, the shared background, spinning,
 * bobbing, timed removal and texture scrolling. Each test builds its objects in a fresh world,
 * steps it at 60 frames a second and compares the result with a value worked out by hand. The
 * parallax tests also need a hero, which is registered as the player's instance before the first
 * step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/effects/AutoDestroy.h"
#include "game/effects/Background.h"
#include "game/effects/GameObjectRotation.h"
#include "game/effects/ParallaxController.h"
#include "game/effects/TextureOffset.h"
#include "game/effects/WaveMovement.h"
#include "game/player/PlayerController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {
// A stand-in hero: only its position is read, so its controller does not run.
GameObject* StandInHero(TestWorld& w, Vector3 at) {
    GameObject* hero = w.Create("hero", at);
    auto* pc = hero->AddComponent<PlayerController>();
    // Only an enabled controller would run its own logic during the steps, so the tests alone
    // decide where the hero stands.
    pc->SetEnabled(false);
    PlayerController::SetInstance(pc);
    return hero;
}
}  // namespace

TEST(ParallaxController, TheLayerMovesByItsShareOfTheHerosWeightedMove) {
    struct Case {
        const char* what;
        Vector3 heroMove;
        // This is the hero's move times factor times coefficient. For (-4, 3) that gives -4 x 0.5
        // x 0.4 = -0.8 and 3 x 1 x 0.4 = 1.2.
        Vector3 layerMove;
    };
    // factor (0.5, 1), coefficient 0.4
    const Case cases[] = {
        {"still", {0, 0, 0}, {0, 0, 0}},
        {"right", {10, 0, 0}, {2, 0, 0}},
        {"up and left", {-4, 3, 0}, {-0.8f, 1.2f, 0}},
    };
    for (const Case& c : cases) {
        TestWorld w;
        GameObject* hero = StandInHero(w, {2, 1});
        GameObject* layer = w.Create("far towers", {5, 5, 3});
        auto* p = layer->AddComponent<ParallaxController>();
        // Even with a z factor of 7 the layer has to keep its depth of 3, as the last check in the
        // loop confirms.
        p->factor = {0.5f, 1, 7};
        p->speedCoefficient = 0.4f;
        // The hero at (2, 1) times the factor (0.5, 1) gives (1, 1).
        p->lastpos = {1, 1, 0};  // where the hero stands, weighted: no jump on the first frame
        w.StepFrames(1);
        // The move is spread over 30 frames, so the shares of many small steps must add up to the
        // share of the whole.
        for (int i = 1; i <= 30; ++i) {
            hero->transform()->SetPosition(Vector3{2, 1, 0} + c.heroMove * (static_cast<float>(i) / 30));
            w.StepFrames(1);
        }
        Vector3 at = layer->transform()->position();
        EXPECT_NEAR(at.x, 5 + c.layerMove.x, 1e-4f) << c.what;
        EXPECT_NEAR(at.y, 5 + c.layerMove.y, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(at.z, 3) << c.what << ": no depth drift with offsetZ 0";
    }
}

TEST(ParallaxController, OnItsFirstFrameALayerJumpsByItsShareOfTheStartingLastpos) {
    TestWorld w;
    StandInHero(w, {10, -4});
    GameObject* layer = w.Create("sky", {0, 0});
    auto* p = layer->AddComponent<ParallaxController>();
    p->factor = {1, 1, 0};
    p->speedCoefficient = 0.5f;
    // Here lastpos keeps its starting value, so the first frame takes the hero's whole distance
    // from the origin for a move: 10 x 0.5 = 5 and -4 x 0.5 = -2. The hero then stands still and
    // the other two frames add nothing.
    w.StepFrames(3);
    EXPECT_FLOAT_EQ(layer->transform()->position().x, 5);
    EXPECT_FLOAT_EQ(layer->transform()->position().y, -2);
}

TEST(Background, TheFirstStaysAcrossScenesAndALaterOneGivesWay) {
    TestWorld w;
    Background* first = Background::instance();
    ASSERT_NE(first, nullptr) << "made from Game/Background";
    EXPECT_EQ(first->gameObject()->scene(), w.world().persistentScene());
    GameObject* second = w.Create("another floor's background");
    second->AddComponent<Background>();
    // The Ref can still be asked once the object is destroyed; the plain pointer cannot.
    Ref<GameObject> arrived = second;
    w.StepFrames(1);
    EXPECT_FALSE(arrived.Get()) << "gave way";
    EXPECT_EQ(w.world().FindObjectsOfType<Background>().size(), 1u);
    EXPECT_EQ(Background::instance(), first);
}

TEST(GameObjectRotation, SpinsWhileActivatedAndKeepsItsAngleWhenNot) {
    TestWorld w;
    GameObject* gear = w.Create("gear");
    auto* r = gear->AddComponent<GameObjectRotation>();
    r->eulers = {0, 0, 30};
    r->rotationSpeed = 2;
    w.StepSeconds(1);
    float angle = gear->transform()->localEulerAngles().z;
    // 30 degrees times speed 2 is 60 degrees a second, or 1 degree a frame, so the tolerance of
    // 1.5 allows for one frame more or less. Adding 360 before fmod brings a negative angle into
    // the range from 0 to 360.
    EXPECT_NEAR(std::fmod(angle + 360, 360), 60, 1.5f);
    r->Desactivate();
    w.StepSeconds(1);
    EXPECT_FLOAT_EQ(gear->transform()->localEulerAngles().z, angle);
    r->Activate();
    w.StepSeconds(0.5);
    // Half a second adds 30 degrees to the 60 that were kept, so the time spent switched off is
    // not made up for.
    EXPECT_NEAR(std::fmod(gear->transform()->localEulerAngles().z + 360, 360), 90, 1.5f);
}

TEST(WaveMovement, BobsAboutLocalHeightZeroWhateverItsPlacedHeight) {
    TestWorld w;
    GameObject* parent = w.Create("holder", {10, 10});
    GameObject* gem = w.Create("gem");
    gem->transform()->SetParent(parent->transform(), false);
    // The height of 3 and the depth of 2 are both overwritten, and x alone survives. With the
    // parent at height 10, the bounds below hold only for a wave in local space.
    gem->transform()->SetLocalPosition({1.5f, 3, 2});
    auto* wave = gem->AddComponent<WaveMovement>();
    wave->amplitude = 0.5f;
    wave->speed = 3;
    // Both start outside the wave's range, so the first frame replaces them.
    float lowest = 10, highest = -10;
    for (int i = 0; i < 240; ++i) {
        w.StepFrames(1);
        Vector3 p = gem->transform()->localPosition();
        ASSERT_FLOAT_EQ(p.x, 1.5f);
        ASSERT_FLOAT_EQ(p.z, 0);
        ASSERT_LE(std::abs(p.y), 0.5f + 1e-5f);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_LT(lowest, -0.45f);
    EXPECT_GT(highest, 0.45f);
    // Stopping leaves the gem at the height it has reached; it returns neither to 0 nor to 3.
    wave->Desactivate();
    float y = gem->transform()->localPosition().y;
    w.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(gem->transform()->localPosition().y, y);
}

TEST(AutoDestroy, RemovesItsObjectAfterItsDelay) {
    TestWorld w;
    GameObject* go = w.Create("spark");
    go->AddComponent<AutoDestroy>();  // 0.4 s, no sound
    Ref<GameObject> spark = go;
    // The two checks fall at 0.3 s and 0.5 s, a tenth of a second either side of the delay, so
    // frame rounding cannot decide them.
    w.StepSeconds(0.3);
    EXPECT_TRUE(spark.Get());
    w.StepSeconds(0.2);
    EXPECT_FALSE(spark.Get());
}

TEST(TextureOffset, ScrollsTheMainTextureWithGameTime) {
    TestWorld w;
    GameObject* water = w.Create("water");
    auto* sprite = water->AddComponent<SpriteRenderer>();
    water->AddComponent<TextureOffset>()->scrollSpeed = 0.25f;
    w.StepSeconds(2);
    // The offset follows the total time, not the frames since creation: 0.25 x 2 s is about 0.5.
    // The lower bound on the next line rules out a match where both sides are zero.
    EXPECT_NEAR(sprite->textureOffset.x, 0.25f * w.world().time(), 1e-5f);
    EXPECT_GT(sprite->textureOffset.x, 0.45f);
    EXPECT_FLOAT_EQ(sprite->textureOffset.y, 0);
}
