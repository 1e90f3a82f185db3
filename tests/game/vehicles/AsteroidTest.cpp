#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/vehicles/Asteroid.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

struct Sky {
    TestWorld w;
    Camera* camera = nullptr;
    explicit Sky(std::uint64_t seed) : w(seed) {
        GameObject* go = w.Create("Main Camera", {0, 0, -10});
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 5.625f;
    }
};

}  // namespace

// Wherever it drifts off to, a rock comes back into view: sent fast out of the view's right
// edge, each of these draws brings it back within a minute.
TEST(Asteroid, AlwaysComesBackIntoView) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Sky s(seed);
        auto* rock = s.w.Instantiate("Vehicles/Asteroid", {8, 3})->GetComponent<Asteroid>();
        rock->direction = {9, 3};
        bool left = false, back = false;
        for (int frame = 0; frame < 60 * 60 && !back; ++frame) {
            s.w.StepFrames(1);
            const bool seen = rock->IsVisible();
            left |= !seen;
            back = left && seen;
        }
        EXPECT_TRUE(left);
        EXPECT_TRUE(back) << "still away at " << rock->transform()->position();
    }
}

// A rock that drew no speed hangs where it is while it is seen, and gets going once out of view.
TEST(Asteroid, StillUntilOutOfViewThenMoves) {
    Sky s(3);
    auto* rock = s.w.Instantiate("Vehicles/Asteroid", {2, 1})->GetComponent<Asteroid>();
    rock->direction = {0, 0};
    s.w.StepSeconds(2);
    EXPECT_EQ(rock->transform()->position(), Vector3(2, 1, 0)) << "seen, and no course to change";
    EXPECT_NE(rock->transform()->eulerAngles().z, 0) << "it spins all the same";
    s.camera->transform()->SetPosition({40, 0, -10});
    s.w.StepSeconds(1);
    EXPECT_NE(rock->transform()->position(), Vector3(2, 1, 0)) << "out of view: a new course";
    EXPECT_NE(rock->direction, Vector2(0, 0));
}
