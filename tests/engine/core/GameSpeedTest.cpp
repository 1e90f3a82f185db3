#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct StepCounter : Component {
    int steps = 0;
    float lastStep = 0;
    void FixedUpdate() override {
        ++steps;
        lastStep = Time::deltaTime();
    }
};

}  // namespace

// At 60 % each frame advances 0.6 of 1/60 s, physics included: a second of game time takes 100
// frames (1.67 s of frames), in 100 physics steps of 1/100 s that move a body as far as a
// second at full speed does.
TEST(GameSpeed, AtSixtyPercentASecondOfGameTimeTakesAHundredFramesPhysicsIncluded) {
    TestWorld w;
    GameObject* mover = w.Create("Mover");
    auto* body = mover->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    mover->AddComponent<BoxCollider2D>();
    body->SetVelocity({6, 0});
    auto* counter = w.Create("Counter")->AddComponent<StepCounter>();
    w.StepFrames(1);  // both awake, at full speed
    const std::int64_t start = w.world().ticks();
    const int steps = counter->steps;
    const float x = mover->transform()->position().x;
    w.world().SetGameSpeed(0.6);

    w.StepFrames(99);
    EXPECT_LT(w.world().ticks() - start, TicksPerSecond);
    w.StepFrames(1);
    EXPECT_EQ(w.world().ticks() - start, TicksPerSecond) << "whole ticks: no drift";
    EXPECT_EQ(counter->steps - steps, 100);
    EXPECT_FLOAT_EQ(counter->lastStep, 0.01f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    EXPECT_NEAR(mover->transform()->position().x - x, 6.0f, 1e-3);

    // Back at full speed the next second is 60 frames again.
    w.world().SetGameSpeed(1);
    w.StepFrames(60);
    EXPECT_EQ(w.world().ticks() - start, 2 * TicksPerSecond);
    EXPECT_EQ(counter->steps - steps, 160);
    EXPECT_NEAR(mover->transform()->position().x - x, 12.0f, 1e-3);
}
