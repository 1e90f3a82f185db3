#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/render/Animator.h"
#include "game/enemies/EnemyGameObject.h"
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
    // The room's enemies are theirs to test: gone, they leave the traps alone to judge.
    void ClearEnemies() {
        for (EnemyGameObject* enemy : w.world().FindObjectsOfType<EnemyGameObject>(true)) w.world().Destroy(enemy->gameObject());
        w.StepFrames(1);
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
    f.ClearEnemies();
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

// Every jump the rooms ask for, from a standing start a step back from its edge, held and
// running right: onto each crumbling slab and the landing, off the travelling platform's far
// end and over the lava tank.
TEST(Floor2Mechanisms, EveryRequiredJumpLands) {
    struct Jump {
        const char* what;
        Vector3 from;
        float landX, landTop;
        double runSeconds;  // right held this long from the take-off
    } jumps[] = {
        {"floor to the first slab", {105.2f, -13, 0}, 106.5f, -11, 0.8},
        {"first slab to the second", {108.6f, -11, 0}, 110.5f, -9, 0.8},
        {"second slab to the third", {112.6f, -9, 0}, 114.5f, -7.5f, 0.8},
        {"third slab to the landing", {116.6f, -7.5f, 0}, 118.5f, -7, 0.8},
        {"platform's far end to the floor", {140.5f, -7, 0}, 145.5f, -7, 1.1},
        {"over the lava tank", {185.3f, -7, 0}, 189.5f, -7, 1.0},
    };
    for (const Jump& j : jumps) {
        SCOPED_TRACE(j.what);
        Floor2 f;
        if (std::string(j.what).rfind("platform", 0) == 0) {
            // Stand on the travelling platform where it pauses at its far end.
            GameObject* deck = f.w.world().Find("Traveller")->transform()->Find("Platform")->gameObject();
            for (int i = 0; i < 60 * 8 && deck->transform()->position().x < 139.4f; ++i) f.w.StepFrames(1);
            f.HeroTo({deck->transform()->position().x + 1, -6.95f, 0});
        } else {
            f.HeroTo(j.from);
        }
        f.w.Input().ScriptHold("Jump");
        f.w.Input().ScriptAxis("Horizontal", 1);
        f.w.StepSeconds(0.45);
        f.w.Input().ScriptHold("Jump", false);
        f.w.StepSeconds(j.runSeconds - 0.45);
        f.w.Input().ScriptAxis("Horizontal", 0);
        f.w.StepSeconds(0.4);
        Vector3 at = f.hero->transform()->position();
        EXPECT_GT(at.x, j.landX);
        EXPECT_NEAR(at.y, j.landTop, 0.1f) << "standing on it";
    }
}

// The other way past the saws: the lift rises under the hero to the gallery over them.
TEST(Floor2Mechanisms, TheLiftCarriesTheHeroUpToTheGalleryOverTheSaws) {
    Floor2 f;
    f.ClearEnemies();
    f.HeroTo({75.5f, -12.9f, 0});
    f.w.StepSeconds(3);
    EXPECT_NEAR(f.hero->transform()->position().y, -8, 0.15f) << "up at the lift's upper stop";
    f.Walk(1, 1);
    Vector3 at = f.hero->transform()->position();
    EXPECT_GT(at.x, 79) << "onto the gallery";
    EXPECT_NEAR(at.y, -8, 0.1f);
}
