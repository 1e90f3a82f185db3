/*
 * Runs a patrol from its starting place to the end of its travel and back, watching its position
 * frame by frame. The same path is expected with a kinematic body and with no body at all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/HitBoxPatrolController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

TEST(HitBoxPatrolController, GoesToTheFarEndAndBackAtItsSpeedAndNeverBeyond) {
    for (bool kinematic : {true, false}) {
        TestWorld w;
        HitBoxPatrolController* patrol = nullptr;
        {
            // Travel and speed are set before the patrol wakes, as content would set them.
            World::ConstructionScope scope(w.world());
            GameObject* ball = w.Create("Ball", {2, 1, 0});
            if (kinematic) ball->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
            patrol = ball->AddComponent<HitBoxPatrolController>();
            patrol->travel = {3, 0};
            patrol->speed = 2;
        }
        auto x = [&] { return patrol->transform()->position().x; };
        // Both start outside the path on the wrong side, so the first frame replaces them.
        float lowest = 10, highest = -10;
        for (int i = 0; i < 180; ++i) {  // 3 s: out in 1.5 s, back in 1.5 s
            w.StepFrames(1);
            lowest = std::min(lowest, x());
            highest = std::max(highest, x());
            // The 90th frame, 1.5 s in: 3 units at 2 a second, from x = 2 to x = 5.
            if (i == 89) {
                EXPECT_NEAR(x(), 5, 0.05f) << "at the far end, kinematic " << kinematic;
            }
        }
        EXPECT_NEAR(x(), 2, 0.05f) << "back home, kinematic " << kinematic;
        EXPECT_GE(lowest, 2 - 0.05f);
        EXPECT_LE(highest, 5 + 0.05f);
        EXPECT_FLOAT_EQ(patrol->transform()->position().y, 1);
    }
}
