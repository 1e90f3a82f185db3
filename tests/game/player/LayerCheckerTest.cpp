/*
 * Drives probes against a single box in a bare test world, and checks when they ask the physics
 * and what they keep of the answer. The helpers build a tagged block on the Ground layer and a
 * probe that looks for that layer alone. A test then places the probe, calls isTouching, and reads
 * back the tag and the object which that call stored.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/LayerChecker.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {
GameObject* Block(TestWorld& w, Vector3 at, const char* tag) {
    GameObject* b = w.Create(tag, at);
    b->tag = tag;
    b->layer = Layers::NameToLayer("Ground");
    b->AddComponent<BoxCollider2D>();
    return b;
}

// No position is passed to Spawn, so a test that depends on the place moves the probe afterwards.
LayerChecker* Probe(TestWorld& w, LayerCheckerType type, float angle, float distance, Vector2 size = {}) {
    auto* p = w.Spawn<LayerChecker>("probe");
    p->layerCheckerType = type;
    p->targetLayerMask = LayerMask::GetMask({"Ground"});
    p->angle = angle;
    p->distance = distance;
    p->size = size;
    return p;
}
}  // namespace

// Stepping frames does not run a query: the result fields keep their empty values until isTouching
// is called.
TEST(LayerChecker, AnUnaskedProbeStaysEmpty) {
    TestWorld w;
    Block(w, {0, 0}, "Floor");
    auto* p = Probe(w, LayerCheckerType::Circle, 0, 1);
    w.StepFrames(3);
    EXPECT_EQ(p->touchingObjectTagName, "");
    EXPECT_EQ(p->GetCollisionObject(), nullptr);
    EXPECT_FALSE(p->isTouchingField);
}

TEST(LayerChecker, EachShapeAsksThePhysicsAtTheProbesPosition) {
    struct Case {
        LayerCheckerType type;
        float angle, distance;
        Vector2 size;
        Vector3 probeAt;
        bool touching;
    };
    // The expected values fit a block whose top is at 0.5. From 1.2 the gap is 0.7, which a ray of
    // 1.0 spans and one of 0.5 does not. From 0.8 the gap is 0.3: a circle of 0.4 reaches it and
    // one of 0.2 does not, and a square 0.8 high reaches down 0.4, one 0.4 high just 0.2.
    const Case cases[] = {
        {LayerCheckerType::Ray, 270, 1.0f, {}, {0, 1.2f}, true},     // 270 casts straight down
        {LayerCheckerType::Ray, 90, 5.0f, {}, {0, 1.2f}, false},     // up: nothing there
        {LayerCheckerType::Ray, 270, 0.5f, {}, {0, 1.2f}, false},    // too short
        {LayerCheckerType::Ray, 180, 2.0f, {}, {1.8f, 0}, true},     // left
        {LayerCheckerType::Circle, 0, 0.4f, {}, {0, 0.8f}, true},
        {LayerCheckerType::Circle, 0, 0.2f, {}, {0, 0.8f}, false},
        {LayerCheckerType::Square, 0, 0, {1, 0.8f}, {0, 0.8f}, true},
        {LayerCheckerType::Square, 0, 0, {1, 0.4f}, {0, 0.8f}, false},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that no block or stored result carries over.
        TestWorld w;
        Block(w, {0, 0}, "Floor");
        auto* p = Probe(w, c.type, c.angle, c.distance, c.size);
        p->transform()->SetPosition(c.probeAt);
        EXPECT_EQ(p->isTouching(), c.touching) << "type " << EnumName(c.type) << " angle " << c.angle;
        EXPECT_EQ(p->touchingObjectTagName, c.touching ? "Floor" : "");
        EXPECT_EQ(p->GetCollisionObject() != nullptr, c.touching);
    }
    TestWorld w;
    auto* down = Probe(w, LayerCheckerType::Ray, 270, 1);
    down->isTouching();
    // The tolerance is needed because the cosine of 270 degrees does not come out as exactly zero
    // in floating point.
    EXPECT_NEAR(down->direction.x, 0, 1e-6);
    EXPECT_NEAR(down->direction.y, -1, 1e-6);
}

TEST(LayerChecker, TwoReadsInOneFrameRunTwoQueries) {
    TestWorld w;
    GameObject* block = Block(w, {0, 0}, "Floor");
    auto* p = Probe(w, LayerCheckerType::Circle, 0, 0.3f);
    p->transform()->SetPosition({0, 0.7f});
    EXPECT_TRUE(p->isTouching());
    block->transform()->SetPosition({5, 0});  // moved by code between the two reads
    EXPECT_TRUE(p->isTouching()) << "the body follows at the next step, not at once";
    // Disabling the collider counts without a step, unlike the move above, and the failed query
    // also clears the tag the last one stored.
    block->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_FALSE(p->isTouching());
    EXPECT_EQ(p->touchingObjectTagName, "");
}
