/*
 * Follows blood from a burst of particles to the splats they stamp, and checks ground that breaks
 * and returns and a vine that grows. A splat looks at both the layer and the tag of what it meets:
 * it sticks to suitable ground, disappears on other surfaces or goes on as a loose body. Helpers
 * build blocks and a falling splat, and a closed box of ground makes particle hits certain enough
 * to count. The tests depend on timing, since bursts remove themselves and broken ground passes
 * through stages.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/BloodSplat.h"
#include "game/effects/GrowUpEffect.h"
#include "game/effects/RemoveGroundEffect.h"
#include "game/effects/SplatParticles.h"
#include "game/world/CameraController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// The tag also serves as the object's name. Layer and tag are separate arguments because a landing
// depends on both.
GameObject* Block(TestWorld& w, Vector3 at, Vector2 size, const char* layer, const char* tag) {
    GameObject* g = w.Create(tag, at);
    g->tag = tag;
    g->layer = Layers::NameToLayer(layer);
    g->AddComponent<BoxCollider2D>()->size = size;
    return g;
}

// A splat that flies as a body, dropped from just above what it lands on.
BloodSplat* FallingSplat(TestWorld& w, Vector3 at) {
    // Open until the function returns, so the mask, the pictures, the body and the collider are
    // all in place when construction ends.
    World::ConstructionScope scope(w.world());
    GameObject* go = w.Create("splat", at);
    go->AddComponent<SpriteRenderer>();
    auto* splat = go->AddComponent<BloodSplat>();
    splat->groundMask = LayerMask::GetMask({"Ground"});
    splat->sprites = {{"Sprites/effects.png#splat_0"}};
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>()->radius = 0.1f;
    return splat;
}

std::size_t Splats(TestWorld& w) { return w.world().FindObjectsOfType<BloodSplat>().size(); }

}  // namespace

TEST(BloodSplat, ALandedSplatStaysOnlyOnGroundOfItsMask) {
    struct Case {
        const char* what;
        const char* layer;
        const char* tag;
        bool stays;
        bool keepsBody;  // no landing at all: it still flies (rests) as a body
    };
    // The crate differs from the floor in its tag alone: the splat does not land on it, so it
    // stays but keeps its body. Where stays is false, keepsBody is not looked at.
    const Case cases[] = {
        {"floor", "Ground", "Ground", true, false},
        {"wall outside the ground mask", "Default", "Ground", false, false},
        {"spikes", "Spikes", "Spikes", false, false},
        {"a crate", "Ground", "Crate", true, true},
    };
    for (const Case& c : cases) {
        TestWorld w;
        Block(w, {0, 0}, {6, 1}, c.layer, c.tag);  // top at y = 0.5
        // The block's top is at 0.5 and the splat's radius is 0.1, so its centre comes to rest at
        // 0.6, the height checked below.
        Ref<GameObject> splat = FallingSplat(w, {0, 1.2f})->gameObject();
        w.StepSeconds(1.5);
        ASSERT_EQ(static_cast<bool>(splat.Get()), c.stays) << c.what;
        // The splat no longer exists in these cases, so the checks below must not reach through
        // the Ref.
        if (!c.stays) continue;
        EXPECT_EQ(splat->GetComponent<Rigidbody2D>() != nullptr, c.keepsBody) << c.what;
        EXPECT_NEAR(splat->transform()->position().y, 0.6f, 0.05f) << c.what << ": resting where it landed";
    }
}

TEST(BloodSplat, InitialisingPicksAPictureAngleAndSizeInRangeAndTintsBackgroundSplats) {
    TestWorld w;
    for (auto location : {BloodSplat::SplatLocation::Foreground, BloodSplat::SplatLocation::Background}) {
        // The choices vary from splat to splat, so 50 for each location try out the ranges instead
        // of a single value.
        for (int i = 0; i < 50; ++i) {
            GameObject* go = nullptr;
            SpriteRenderer* r = nullptr;
            BloodSplat* s = nullptr;
            {
                // The inner block closes this scope before Initialize is called, which therefore
                // meets a fully built object.
                World::ConstructionScope scope(w.world());
                go = w.Create("splat");
                GameObject* picture = w.Create("picture");
                // The renderer sits on a child, so Initialize has to look below the splat's own
                // object to find it.
                picture->transform()->SetParent(go->transform());
                r = picture->AddComponent<SpriteRenderer>();
                r->sortingOrder = 7;
                s = go->AddComponent<BloodSplat>();
                s->sprites = {{"a"}, {"b"}};
                s->backgroundTint = {0.5f, 0.1f, 0.1f, 1};
                go->transform()->SetLocalScale({2, 2, 1});
            }
            s->Initialize(location);
            EXPECT_TRUE(r->sprite.path == "a" || r->sprite.path == "b");
            // Dividing by the starting scale of 2 leaves the size factor. Had the factor replaced
            // the scale instead of multiplying it, the result would lie between 0.4 and 0.75 and
            // fail.
            float k = go->transform()->localScale().x / 2;
            EXPECT_GE(k, 0.8f);
            EXPECT_LE(k, 1.5f);
            bool background = location == BloodSplat::SplatLocation::Background;
            // A foreground splat keeps the order of 7 it was given and is not tinted; a background
            // one moves to 0 and takes the tint.
            EXPECT_EQ(r->sortingOrder, background ? 0 : 7);
            EXPECT_EQ(r->color == s->backgroundTint, background);
        }
    }
}

namespace {
// A closed box of ground round a burst's centre, so every particle meets a wall or the floor.
struct Burst {
    TestWorld w;
    ParticleSystem* particles = nullptr;
    SplatParticles* splats = nullptr;
    explicit Burst(int count, Transform* holder = nullptr) {
        // The blocks are 1 thick, so the inner faces lie at y = -2.5 and 2.5 and at x = -3 and 3.
        // The holder test below compares positions with these numbers, so they must change
        // together.
        Block(w, {0, -3}, {8, 1}, "Ground", "Ground");
        Block(w, {0, 3}, {8, 1}, "Ground", "Ground");
        Block(w, {-3.5f, 0}, {1, 8}, "Ground", "Ground");
        Block(w, {3.5f, 0}, {1, 8}, "Ground", "Ground");
        GameObject* go = w.Instantiate("Effects/BloodBurst", {0, 0});
        particles = go->GetComponent<ParticleSystem>();
        splats = go->GetComponent<SplatParticles>();
        // Set before the test's particles are emitted, so the first hit already finds the holder.
        splats->SetHolder(holder);
        // Drops whatever the template has emitted so far, which would otherwise be counted too.
        // The particle limit is then set to the wanted number before Emit asks for that many.
        particles->Clear();
        particles->startLifetime = 5;  // long enough for the slowest to reach a wall
        particles->maxParticles = count;
        particles->Emit(count);
    }
};
}  // namespace

TEST(SplatParticles, ABurstOfTwoHundredStampsOneSplatForEachParticleThatHits) {
    Burst b(200);
    // Stopping at 1.9 s gives the particles time to hit while the burst, and with it b.particles,
    // still exists.
    b.w.StepSeconds(1.9);  // the burst removes itself at 2 s
    EXPECT_EQ(b.particles->particleCount(), 0u);
    EXPECT_EQ(Splats(b.w), 200u) << "each particle hits once and dies";
    for (BloodSplat* s : b.w.world().FindObjectsOfType<BloodSplat>())
        EXPECT_EQ(s->transform()->parent(), nullptr) << "no holder: loose in the scene";
}

TEST(SplatParticles, AHolderKeepsItsSplatsWhereTheyLanded) {
    // Starts empty because the body needs the world that the fixture creates. The holder is set
    // next, then the limit is raised from 0 and the particles are emitted.
    Burst b(0);
    GameObject* body = b.w.Create("dead body", {1, 1});
    b.splats->SetHolder(body->transform());
    b.particles->maxParticles = 30;
    b.particles->Emit(30);
    b.w.StepSeconds(1.9);
    ASSERT_EQ(body->transform()->childCount(), 30);
    for (Transform* t : body->transform()->children()) {
        // The body stands at (1, 1), away from the origin, so a splat that lost its world position
        // on being parented would miss the inner faces of the box.
        Vector3 p = t->position();
        bool onAWall = std::abs(std::abs(p.x) - 3) < 0.05f || std::abs(std::abs(p.y) - 2.5f) < 0.05f;
        EXPECT_TRUE(onAWall) << p.x << ", " << p.y;
    }
}

TEST(SplatParticles, TenThousandBurstsOnSpikesLeaveNoParticleAndNoSplat) {
    TestWorld w;
    Block(w, {0, -1}, {20, 1}, "Spikes", "Spikes");
    GameObject* go = w.Create("burst");
    auto* ps = go->AddComponent<ParticleSystem>();
    // Aimed straight down at the spikes, whose top is at y = -0.5.
    ps->angle = -90;
    ps->spread = 60;
    ps->collides = true;
    ps->collisionMask = LayerMask::GetMask({"Spikes"});
    go->AddComponent<SplatParticles>()->splatPrefab = {"Effects/BloodSplat"};
    // The peak shows that splats were made at all; without it, the final count of zero would also
    // hold for bursts that never hit.
    std::size_t most = 0;
    // Two particles a frame make 20,000 over about 167 s of game time, so even a rare leftover
    // would show in the final counts.
    for (int i = 0; i < 10000; ++i) {
        ps->Emit(2);
        w.StepFrames(1);
        most = std::max(most, Splats(w));
    }
    EXPECT_GT(most, 0u);
    // Emission has ended, and two seconds let the last particles and splats go.
    w.StepSeconds(2);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_EQ(Splats(w), 0u);
}

TEST(RemoveGroundEffect, BreaksOnceShakesTheCameraAndReturnsAfterItsTime) {
    TestWorld w;
    GameObject* cam = w.Instantiate("Game/MainCamera");
    ASSERT_NE(cam, nullptr);
    auto* camera = cam->GetComponent<CameraController>();
    GameObject* piece = w.Create("ground piece");
    auto* animator = piece->AddComponent<Animator>();
    auto* effect = piece->AddComponent<RemoveGroundEffect>();
    // One frame passes before the ground breaks, so the camera and the piece have started.
    w.StepFrames(1);
    effect->RemoveGround();
    EXPECT_TRUE(effect->removed);
    EXPECT_EQ(animator->currentState(), "Remove");
    // Either flag will do: the test asks for a shake, not for its strength.
    EXPECT_TRUE(camera->cameraIsShaking || camera->mediumShake);
    w.StepSeconds(3);
    // Had this call restarted the timer, only 2.1 s would have passed at the next check and the
    // state would still be "Remove".
    effect->RemoveGround();  // touched again while broken: no new timer
    EXPECT_EQ(animator->currentState(), "Remove");
    w.StepSeconds(2.1);  // 5 s since it broke
    EXPECT_EQ(animator->currentState(), "Hide");
    EXPECT_TRUE(effect->removed);
    // Between 5 s and 7 s the piece is hidden and still counts as removed. This step reaches 7.1
    // s, just past its return.
    w.StepSeconds(2);  // 7 s: back
    EXPECT_FALSE(effect->removed);
    effect->RemoveGround();
    EXPECT_TRUE(effect->removed) << "it can break again";
}

TEST(GrowUpEffect, GrowsFromFlatByStepsWithoutAClamp) {
    struct Case {
        float startY;
    };
    // The starting heights lie on either side of the final one: five steps of 0.23 make 1.15,
    // above 1 and below 3. Both runs end alike, so the original height is neither a limit nor a
    // goal.
    for (Case c : {Case{1}, Case{3}}) {
        TestWorld w;
        GameObject* go = w.Create("vine");
        go->transform()->SetLocalScale({2, c.startY, 1});
        go->AddComponent<GrowUpEffect>();
        w.StepFrames(1);  // Start: flattened, then the first step at once
        EXPECT_FLOAT_EQ(go->transform()->localScale().y, 0.23f) << c.startY;
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2);
        w.StepSeconds(2.5);
        EXPECT_NEAR(go->transform()->localScale().y, 1.15f, 1e-5f) << "five steps";
        w.StepSeconds(2);
        EXPECT_NEAR(go->transform()->localScale().y, 1.15f, 1e-5f) << "and no more";
    }
}
