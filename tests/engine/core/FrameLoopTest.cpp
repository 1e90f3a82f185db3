#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

std::vector<std::string> g_calls;

class RecordingSystem : public EngineSystem {
public:
    void ReadInput() override { g_calls.push_back("input"); }
    void FixedStep(float dt) override { g_calls.push_back(dt == FixedDeltaTime ? "physics" : "physics?"); }
    void Render() override { g_calls.push_back("render"); }
};

class Recorder : public Component {
public:
    void Awake() override { g_calls.push_back("Awake"); }
    void OnEnable() override { g_calls.push_back("OnEnable"); }
    void Start() override {
        g_calls.push_back("Start");
        StartRoutine(_EveryFrame());
    }
    void FixedUpdate() override { g_calls.push_back("FixedUpdate"); }
    void Update() override { g_calls.push_back("Update"); }
    void LateUpdate() override { g_calls.push_back("LateUpdate"); }
    void OnDisable() override { g_calls.push_back("OnDisable"); }
    void OnDestroy() override { g_calls.push_back("OnDestroy"); }

private:
    Routine _EveryFrame() {
        for (;;) {
            co_await NextFrame();
            g_calls.push_back("routine");
        }
    }
};

class DestroyInUpdate : public Component {
public:
    Ref<GameObject> victim;
    void Update() override {
        Destroy(victim.Get());
        g_calls.push_back("destroy asked");
    }
};

}  // namespace

TEST(FrameLoop, RunsEverySlotInTheFixedOrder) {
    TestWorld w;
    RecordingSystem sys;
    w.world().AddSystem(&sys);
    g_calls.clear();
    w.Spawn<Recorder>("r");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake", "OnEnable"}));  // before the call returns

    g_calls.clear();
    w.StepFrames(1);
    // No FixedUpdate before Start; the routine started in Start waits for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"input", "physics", "Start", "Update", "LateUpdate", "render"}));

    g_calls.clear();
    w.StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"input", "FixedUpdate", "physics", "Update", "routine", "LateUpdate",
                                                 "render"}));
    w.world().RemoveSystem(&sys);
}

TEST(FrameLoop, DestructionHappensAtTheEndOfTheFrame) {
    TestWorld w;
    GameObject* victim = w.Create("victim");
    victim->AddComponent<Recorder>();
    Ref<GameObject> ref = victim;
    w.StepFrames(1);
    auto* killer = w.Spawn<DestroyInUpdate>("killer");
    killer->victim = victim;
    g_calls.clear();
    w.StepFrames(1);
    ASSERT_FALSE(g_calls.empty());
    // The victim still runs the rest of the frame after Destroy is asked.
    auto at = [&](const std::string& s) { return std::find(g_calls.begin(), g_calls.end(), s) - g_calls.begin(); };
    EXPECT_LT(at("destroy asked"), at("LateUpdate"));
    EXPECT_LT(at("LateUpdate"), at("OnDisable"));
    EXPECT_LT(at("OnDisable"), at("OnDestroy"));
    EXPECT_FALSE(ref);
}

TEST(FrameLoop, GameTimeCountsWholeTicks) {
    TestWorld w;
    w.StepFrames(30);
    EXPECT_EQ(w.world().ticks(), 30 * TicksPerFixedStep);
    EXPECT_EQ(w.world().time(), 0.5f);  // no drift from summing 1/60
    EXPECT_EQ(w.world().frameCount(), 30u);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
}

TEST(FrameLoop, MeasuredFramesRunAsManyPhysicsStepsAsAreDue) {
    World world(WorldSettings{.fixedTimeStep = false});
    int steps = 0;
    struct Counter : EngineSystem {
        int* n;
        void FixedStep(float) override { ++*n; }
    } counter;
    counter.n = &steps;
    world.AddSystem(&counter);
    world.Frame(0.010);  // not yet a whole step
    EXPECT_EQ(steps, 0);
    world.Frame(0.010);  // 20 ms: one step due
    EXPECT_EQ(steps, 1);
    world.Frame(0.050);  // 70 ms in all: four steps
    EXPECT_EQ(steps, 4);
    world.Frame(5.0);    // a stall counts as the longest allowed frame, not five seconds
    EXPECT_LE(world.time(), 0.2f);
    EXPECT_FLOAT_EQ(world.deltaTime(), 0.1f);
}

// A module made during a pass over the modules (the first sprite made inside a contact makes
// the render list) joins from the next pass; the pass itself is not disturbed.
TEST(FrameLoop, AModuleAddedDuringAPassJoinsFromTheNextOne) {
    struct Counter : EngineSystem {
        int steps = 0;
        void FixedStep(float) override { ++steps; }
    };
    struct Maker : EngineSystem {
        World* world = nullptr;
        void FixedStep(float) override {
            if (!world->GetModule<Counter>())
                for (int i = 0; i < 16; ++i) world->AddModule<Counter>();  // enough to move the list
        }
    };
    TestWorld w;
    Maker maker;
    maker.world = &w.world();
    EngineSystem after;
    w.world().AddSystem(&maker);
    w.world().AddSystem(&after);
    w.StepFrames(1);
    ASSERT_NE(w.world().GetModule<Counter>(), nullptr);
    EXPECT_EQ(w.world().GetModule<Counter>()->steps, 0);
    w.StepFrames(1);
    EXPECT_EQ(w.world().GetModule<Counter>()->steps, 1);
    w.world().RemoveSystem(&maker);
    w.world().RemoveSystem(&after);
}
