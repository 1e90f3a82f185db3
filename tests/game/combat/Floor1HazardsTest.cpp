#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/DamageController.h"
#include "game/combat/HitBoxPatrolController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

// The map's properties land on the fields they name: a bare name goes to the first component
// that has such a field, so a patrol's "offset" once moved the ball's collider instead.
TEST(Floor1Hazards, TheSpikedBallCarriesItsHitBoxAndPatrolsAsTheMapSays) {
    Audio::SetBackend(nullptr);
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Floor1")) << w.Log().Dump();
    GameObject* ball = w.world().Find("SpikedBall");
    ASSERT_NE(ball, nullptr);
    auto* patrol = ball->GetComponent<HitBoxPatrolController>();
    ASSERT_NE(patrol, nullptr);
    EXPECT_FLOAT_EQ(patrol->travel.x, 4);
    EXPECT_FLOAT_EQ(patrol->speed, 1.5f);
    ASSERT_NE(ball->GetComponent<DamageController>(), nullptr);
    w.StepFrames(30);
    Vector3 at = ball->transform()->position();
    Vector2 bounds = ball->GetComponent<Collider2D>()->boundsCenter();
    EXPECT_NEAR(bounds.x, at.x, 0.05f) << "within a step of its motion";
    EXPECT_NEAR(bounds.y, at.y, 1e-3f);
    EXPECT_GT(at.x, 47.5f) << "it rolls";
}
