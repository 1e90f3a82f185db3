/*
 * Follows particles from birth to death in small test worlds: settings come first, Emit or Play
 * gives birth, stepping the world moves them, and the outcome is read from the live particles,
 * from a collision listener or from the pixels of a captured frame. Collision tests need a
 * collider on a masked layer and a Listener on the emitter's own object. Speeds, distances and
 * lifetimes are chosen so that each arrival or death falls well inside the stepped time. Scrolling
 * of sprite textures is checked here too, by sampling corners of the picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::ScratchContent;
using testing_support::TestWorld;

namespace {

// The tag stays "Ground" whatever the layer, so when a case changes the layer, the layer alone
// decides whether the mask lets particles hit. The size is the full extent: height 1 at y 0 puts
// the top at 0.5.
GameObject* Box(TestWorld& w, Vector3 at, Vector2 size, const char* layer = "Ground") {
    GameObject* g = w.Create("box", at);
    g->tag = "Ground";
    g->layer = Layers::NameToLayer(layer);
    g->AddComponent<BoxCollider2D>()->size = size;
    return g;
}

// Counts what each object it sits beside hears, and the events it can read back.
struct Listener : Component, IParticleCollisionListener {
    int reports = 0;
    int events = 0;
    std::vector<ParticleCollisionEvent> scratch;
    Vector2 lastPoint;
    void OnParticleCollision(ParticleSystem& system, GameObject& other) override {
        ++reports;
        events += system.GetCollisionEvents(other, scratch);
        // back() on an empty vector is undefined, so a report without events keeps the previous
        // point.
        if (!scratch.empty()) lastPoint = scratch.back().intersection;
    }
};

// Shoots straight down at one fixed speed with no gravity, so the time to impact is simply
// distance over speed. Collisions are on for the Ground layer only.
ParticleSystem* Emitter(TestWorld& w, Vector3 at) {
    auto* ps = w.Spawn<ParticleSystem>("burst", at);
    ps->startLifetime = 2;
    ps->startSpeedMin = ps->startSpeedMax = 6;
    ps->angle = -90;
    ps->spread = 0;
    ps->gravityScale = 0;
    ps->collides = true;
    ps->collisionMask = LayerMask::GetMask({"Ground"});
    return ps;
}

}  // namespace

TEST(ParticleSystem, ParticlesThatMeetAColliderOfTheMaskAreReportedOncePerObjectAndDie) {
    struct Case {
        const char* layer;
        int expectedEvents;
    };
    for (Case c : {Case{"Ground", 50}, Case{"Default", 0}}) {
        TestWorld w;
        Box(w, {0, 0}, {10, 1}, c.layer);  // top at y = 0.5
        ParticleSystem* ps = Emitter(w, {0, 3});
        auto* heard = ps->gameObject()->AddComponent<Listener>();
        // All 50 start together with the same velocity, so they land in the same step: fifty
        // events, but a single report.
        ps->Emit(50);
        // The hit comes after 2.5 / 6 = 0.42 seconds. One second is also less than the lifetime of
        // 2, so particles that miss the box are still there to be counted.
        w.StepSeconds(1);  // 2.5 units at 6 units/s take under half a second
        EXPECT_EQ(heard->events, c.expectedEvents) << c.layer;
        EXPECT_EQ(heard->reports, c.expectedEvents ? 1 : 0) << "one report a step for one object hit";
        if (c.expectedEvents) {
            EXPECT_NEAR(heard->lastPoint.y, 0.5f, 1e-3f);
            EXPECT_EQ(ps->particleCount(), 0u);
        } else {
            EXPECT_EQ(ps->particleCount(), 50u) << "passed through, still alive";
        }
    }
}

TEST(ParticleSystem, NoParticleOutlivesItsLifetimeOverTenThousandBursts) {
    TestWorld w;
    auto* ps = w.Spawn<ParticleSystem>("fountain", {0, 0});
    // Well above the 105 particles expected at most, so the cap cannot hide particles that live
    // too long.
    ps->maxParticles = 400;
    ps->startLifetime = 0.25f;
    ps->burstCount = 7;
    std::size_t most = 0;
    for (int i = 0; i < 10000; ++i) {
        ps->Play();
        w.StepFrames(1);
        most = std::max(most, ps->particleCount());
        // The comparison is strict: a particle whose age reaches its lifetime must already be gone
        // when the step ends.
        for (const Particle& p : ps->particles()) ASSERT_LT(p.age, p.lifetime);
    }
    // Seven a frame for at most fifteen frames of life.
    EXPECT_LE(most, 7u * 15u);
    // Without a lower bound the test would also pass if particles died early or were never born.
    EXPECT_GT(most, 7u * 10u);
    w.StepSeconds(0.3);
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST(ParticleSystem, EmittersRespectTheirCapAndRateAndStopWhenAsked) {
    TestWorld w;
    auto* ps = w.Spawn<ParticleSystem>("torch", {0, 0});
    ps->looping = true;
    ps->emissionRate = 30;
    ps->startLifetime = 10;
    ps->maxParticles = 1000;
    ps->Play();
    w.StepSeconds(2);
    // 30 a second for 2 seconds gives 60, and a lifetime of 10 means none has died. The tolerance
    // of one allows for where the last birth falls.
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 60.0, 1.0);
    // Lowered while running: the 60 alive leave room for ten more, reached in a third of a second,
    // and then births must stop for the rest of the two seconds.
    ps->maxParticles = 70;
    w.StepSeconds(2);
    EXPECT_EQ(ps->particleCount(), 70u);
    // Both calls are needed: Clear removes particles that would live on for seconds, and without
    // Stop another second would bring about 30 new ones.
    ps->Stop();
    ps->Clear();
    w.StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), 0u);
}

// A box emitter spreads its births over the box, and only the cosmetic stream pays for it: the
// game's own draws, and so a recorded run, are the same with or without it.
TEST(ParticleSystem, ABoxEmitterFillsItsBoxFromTheCosmeticStreamAlone) {
    struct Case {
        Vector2 box;
    };
    // With a box of zero size the bounds below collapse to a point, so each particle must be born
    // exactly at (3, -2).
    for (Case c : {Case{{0, 0}}, Case{{10, 4}}}) {
        SCOPED_TRACE(c.box.x);
        TestWorld w;
        Random::InitState(5);
        float untouched = Random::value();
        // Seeding again rewinds the sequence. If Spawn or Emit took even one number from it, the
        // next value would no longer equal the one drawn before.
        Random::InitState(5);
        auto* ps = w.Spawn<ParticleSystem>("fog", {3, -2});
        ps->shapeSize = c.box;
        ps->startSpeedMin = ps->startSpeedMax = 0;
        ps->Emit(400);
        EXPECT_EQ(Random::value(), untouched);
        // The bounds start inside out, so the first particle sets all four.
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const Particle& p : ps->particles()) {
            lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
            hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
        }
        ASSERT_EQ(ps->particleCount(), 400u);
        // The box is centred on the emitter: 10 by 4 about (3, -2) runs from -2 to 8 across and
        // from -4 to 0 up.
        EXPECT_GE(lo.x, 3 - c.box.x / 2);
        EXPECT_LE(hi.x, 3 + c.box.x / 2);
        EXPECT_GE(lo.y, -2 - c.box.y / 2);
        EXPECT_LE(hi.y, -2 + c.box.y / 2);
        EXPECT_GE(hi.x - lo.x, c.box.x * 0.9f) << "across the whole box";
        EXPECT_GE(hi.y - lo.y, c.box.y * 0.9f);
    }
}

TEST(ParticleSystem, ColourAndSizeFollowTheParticlesLife) {
    TestWorld w;
    auto* ps = w.Spawn<ParticleSystem>("fade", {0, 0});
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = {0, 0, 1, 0};
    ps->startSize = 0.4f;
    ps->endSize = 0.0f;
    // Built by hand and never emitted: colour and size follow from the system's settings and the
    // particle's age and lifetime. Halfway, at age 1 of 2, red, blue and alpha are all 0.5 and the
    // size is 0.2.
    Particle p;
    p.lifetime = 2;
    for (float age : {0.0f, 1.0f, 2.0f}) {
        p.age = age;
        float t = age / 2;
        EXPECT_FLOAT_EQ(ps->ColorAt(p).r, 1 - t);
        EXPECT_FLOAT_EQ(ps->ColorAt(p).b, t);
        EXPECT_FLOAT_EQ(ps->ColorAt(p).a, 1 - t);
        EXPECT_FLOAT_EQ(ps->SizeAt(p), 0.4f * (1 - t));
    }
}

TEST(ParticleSystem, GravityBendsTheFlight) {
    TestWorld w;
    auto* ps = w.Spawn<ParticleSystem>("arc", {0, 0});
    ps->startSpeedMin = ps->startSpeedMax = 2;
    ps->angle = 0;
    ps->spread = 0;
    ps->startLifetime = 5;
    ps->Emit(1);
    w.StepSeconds(1);
    ASSERT_EQ(ps->particleCount(), 1u);
    Vector2 at = ps->particles()[0].position;
    EXPECT_NEAR(at.x, 2.0f, 0.05f);
    EXPECT_NEAR(at.y, Physics2D::gravity().y * 0.5f, 0.15f);  // half g t², stepped
}

namespace {
// View and image have the same size, so one view pixel is one image pixel: 180 / (2 × 2.8125) = 32
// a unit. World (0, 0) lands on pixel (160, 90), and pixel rows count downwards while world y goes
// up.
struct Shot {
    TestWorld w;
    Renderer2D* r = nullptr;
    Shot() {
        r = &w.world().AddModule<Renderer2D>(
            RenderSettings{.width = 320, .height = 180, .viewWidth = 320, .viewHeight = 180, .headless = true});
        GameObject* cam = w.Create("cam", {0, 0});
        cam->tag = "MainCamera";
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 2.8125f;  // 32 pixels a unit
        c->backgroundColor = {0, 0, 0, 1};
    }
};
}  // namespace

TEST(ParticleSystem, LiveParticlesAreDrawnInTheirColourAtTheirPlace) {
    Shot s;
    ASSERT_TRUE(s.r->ok());
    auto* ps = s.w.Spawn<ParticleSystem>("spark", {1, 1});
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->gravityScale = 0;
    ps->startSize = ps->endSize = 0.5f;  // 16 pixels
    ps->startColor = ps->endColor = {1, 0, 0, 1};
    ps->startLifetime = 10;
    ps->Emit(3);
    s.w.StepFrames(1);
    std::optional<Image> shot = s.r->Capture();
    ASSERT_TRUE(shot);
    Rgba at = shot->At(160 + 32, 90 - 32);
    EXPECT_GT(at.r, 200);
    EXPECT_LT(at.g, 30);
    // The square reaches 8 pixels from its centre, so 12 pixels to the side is background.
    Rgba beside = shot->At(160 + 32 + 12, 90 - 32);
    EXPECT_LT(beside.r, 30);
    // All three lie on the same spot, yet each one counts as drawn.
    EXPECT_EQ(s.r->drawnLastFrame(), 3u);
}

// A 4 × 4 picture in four colours, one quarter each, to see where scrolled parts go.
TEST(ParticleSystem, ScrolledTexturesWrapAcrossUpAndWhenMirrored) {
    ScratchContent content;
    Image quad(4, 4);
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) quad.Set(x, y, y < 2 ? (x < 2 ? red : green) : (x < 2 ? blue : white));
    std::filesystem::create_directories(content.root() + "/Sprites");
    std::string error;
    ASSERT_TRUE(quad.SavePng(content.root() + "/Sprites/quad.png", &error)) << error;
    content.Write("Sprites/quad.json", R"({"pixelsPerUnit": 1, "frames": {}})");

    struct Case {
        Vector2 offset;
        bool flip;
        Rgba topLeft, bottomRight;
    };
    // Top row red|green, bottom row blue|white, as drawn with no offset.
    const Case cases[] = {
        {{0, 0}, false, red, white},
        {{0.5f, 0}, false, green, blue},
        {{0, 0.5f}, false, blue, green},  // rises: the bottom half shows on top
        {{0.5f, 0.5f}, false, white, red},
        {{0, 0}, true, green, blue},
        {{0.5f, 0}, true, red, white},  // mirrored and shifted by half: back to the start
        {{0.25f, 0.5f}, true, blue, red},
    };
    // The offset is added after mirroring. Take the last case: the top-left sample lies at 0.125
    // of the width, mirrored 0.875, plus 0.25 is 1.125, which wraps to 0.125, the left half. Half
    // a height up brings the bottom row to the top, so it shows blue.
    for (const Case& c : cases) {
        Shot s;
        ASSERT_TRUE(s.r->ok());
        auto* sp = s.w.Spawn<SpriteRenderer>("water", {0, 0});
        sp->sprite.path = "Sprites/quad.png";
        sp->flipX = c.flip;
        sp->SetTextureOffset("_MainTex", c.offset);
        s.w.StepFrames(1);
        std::optional<Image> shot = s.r->Capture();
        ASSERT_TRUE(shot);
        // 4 units of 32 pixels: the picture spans 128 pixels about the centre.
        Rgba tl = shot->At(160 - 48, 90 - 48), br = shot->At(160 + 48, 90 + 48);
        auto same = [](Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
        EXPECT_TRUE(same(tl, c.topLeft)) << c.offset.x << "," << c.offset.y << " flip " << c.flip << " top left "
                                         << int(tl.r) << "," << int(tl.g) << "," << int(tl.b);
        EXPECT_TRUE(same(br, c.bottomRight)) << c.offset.x << "," << c.offset.y << " flip " << c.flip
                                             << " bottom right " << int(br.r) << "," << int(br.g) << "," << int(br.b);
    }
}

// Rays are skipped only far from colliders: fast particles spread over a wide area still meet
// a thin wall, wherever they start from.
TEST(ParticleSystem, FastParticlesSpreadWideDoNotPassThinWalls) {
    TestWorld w;
    // Even at a hundred steps a second the slowest particle moves 0.2 units a step, four times the
    // wall's thickness, so checking only where particles end up would miss it. The height must
    // cover the whole spray, as every particle is expected to hit.
    Box(w, {12, 0}, {0.05f, 40});
    auto* ps = w.Spawn<ParticleSystem>("spray", {0, 0});
    auto* heard = ps->gameObject()->AddComponent<Listener>();
    ps->maxParticles = 2000;  // dense enough for the grid that spares rays to be used
    ps->startLifetime = 3;
    ps->startSpeedMin = 20;
    ps->startSpeedMax = 40;
    ps->angle = 0;
    ps->spread = 60;
    ps->gravityScale = 0;
    ps->collides = true;
    ps->collisionMask = LayerMask::GetMask({"Ground"});
    // Ten bursts of 200 fill the cap of 2000 exactly, from starting points between x = 0 and x =
    // -9.
    for (int i = 0; i < 10; ++i) {
        ps->gameObject()->transform()->SetPosition({static_cast<float>(-i), static_cast<float>(i % 3)});
        ps->Emit(200);
    }
    // The longest straight way is about 21 units, 1.05 seconds at the lowest speed. The lifetime
    // of 3 is not reached, so an empty system means that particles hit the wall, not that they
    // grew old.
    w.StepSeconds(1.5);
    EXPECT_EQ(heard->events, 2000);
    EXPECT_EQ(ps->particleCount(), 0u);
}
