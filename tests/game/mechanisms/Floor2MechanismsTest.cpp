#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/render/Animator.h"
#include "game/hazards/ChainSawController.h"
#include "game/hazards/LaserController.h"
#include "game/mechanisms/BlockerMechanism.h"
#include "game/mechanisms/LeverController.h"
#include "game/player/PlayerController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

struct Floor2 {
    TestWorld w;
    PlayerController* hero = nullptr;
    Floor2() {
        Audio::SetBackend(nullptr);
        EXPECT_TRUE(w.LoadScene("Floor2")) << w.Log().Dump();
        hero = PlayerController::instance();
        w.StepSeconds(0.5);
    }
    template <typename T>
    T* Get(const std::string& name) {
        GameObject* go = w.world().Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<T>() : nullptr;
    }
    void HeroTo(Vector3 p) {
        hero->UpdatePosition(p);
        w.StepSeconds(0.3);
    }
    void Walk(float h, double seconds) {
        w.Input().ScriptAxis("Horizontal", h);
        w.StepSeconds(seconds);
        w.Input().ScriptAxis("Horizontal", 0);
    }
};

}  // namespace

TEST(Floor2Mechanisms, LoadsCleanWithItsMechanismsWiredAsPlaced) {
    Floor2 f;
    EXPECT_EQ(f.w.Log().CountErrors(), 0u) << f.w.Log().Dump();
    auto* lever1 = f.Get<LeverController>("Lever1");
    ASSERT_NE(lever1, nullptr);
    ASSERT_EQ(lever1->mechanisms.size(), 1u);
    EXPECT_EQ(lever1->mechanisms[0]->name, "Blocker1");
    auto* lever2 = f.Get<LeverController>("Lever2");
    ASSERT_NE(lever2, nullptr);
    EXPECT_EQ(lever2->mechanisms.size(), 3u);
    EXPECT_TRUE(lever2->leftPosition);
    EXPECT_EQ(lever2->GetComponent<Animator>()->currentState(), "IdleRight") << "it stands the way it will not go first";
    for (const char* saw : {"Saw1", "Saw2", "Saw3"}) {
        auto* s = f.Get<ChainSawController>(saw);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->damage->activeSelf()) << saw << " runs";
    }
    auto* laser = f.Get<LaserController>("Laser1");
    ASSERT_NE(laser, nullptr);
    EXPECT_NEAR(laser->direction.y, -1, 1e-4) << "down from the ceiling";
    EXPECT_NEAR(laser->transform()->Find("Spark")->position().y, -7, 0.01f) << "to the corridor's floor";
    GameObject* exit = f.w.world().Find("ExitDoor");
    ASSERT_NE(exit, nullptr);
    EXPECT_NEAR(exit->transform()->position().x, 205, 0.01f) << "at the far end of the last room";
}

// The way through the first two rooms: the lever on the step sinks the barrier, the lever at
// the corridor's entrance stops the saws, and the hero walks the corridor unhurt.
TEST(Floor2Mechanisms, TheLeversOpenTheBarrierAndStopTheSaws) {
    Floor2 f;
    f.HeroTo({51.9f, -11, 0});
    f.w.Input().ScriptTap("Attack");
    f.w.StepSeconds(2.5);
    EXPECT_EQ(f.Get<BlockerMechanism>("Blocker1")->blockerMechanismState, BlockerMechanismState::Hide);
    f.HeroTo({57, -13, 0});
    f.Walk(1, 1.2);
    EXPECT_GT(f.hero->transform()->position().x, 62) << "through where the barrier stood";

    f.HeroTo({70.9f, -13, 0});
    f.w.Input().ScriptTap("Attack");
    f.w.StepSeconds(1.5);
    EXPECT_FALSE(f.Get<ChainSawController>("Saw2")->damage->activeSelf());
    const float full = f.hero->health;
    f.Walk(1, 4.5);
    EXPECT_GT(f.hero->transform()->position().x, 93) << "past the last saw";
    EXPECT_FLOAT_EQ(f.hero->health, full) << "unhurt";
}
