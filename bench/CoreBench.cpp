// Frame dispatch and routine resume costs, each beside the bare loop it stands for.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr int N = 10'000;

class Ticker : public Component {
public:
    int counter = 0;
    void Update() override { benchmark::DoNotOptimize(++counter); }
};

class Waiter : public Component {
public:
    int resumes = 0;
    Routine _Loop() {
        for (;;) {
            co_await NextFrame();
            ++resumes;
        }
    }
};

// The same components, called by a bare loop of virtual calls: what dispatch costs at least.
void BM_BareVirtualUpdate(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    World world;
    std::vector<Component*> objects;
    for (int i = 0; i < N; ++i) objects.push_back(world.CreateGameObject("t")->AddComponent<Ticker>());
    for (auto _ : state)
        for (Component* o : objects) o->Update();
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_BareVirtualUpdate);

void BM_EngineFrameWithUpdates(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    World world;
    for (int i = 0; i < N; ++i) world.CreateGameObject("t")->AddComponent<Ticker>();
    world.Frame();  // Start
    for (auto _ : state) world.Frame();
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_EngineFrameWithUpdates);

void BM_RoutineResumeEachFrame(benchmark::State& state) {
    World world;
    for (int i = 0; i < N; ++i) {
        auto* w = world.CreateGameObject("w")->AddComponent<Waiter>();
        w->StartRoutine(w->_Loop());
    }
    for (auto _ : state) world.Frame();
    state.SetItemsProcessed(state.iterations() * N);  // items/s: resumes per second
}
BENCHMARK(BM_RoutineResumeEachFrame);

}  // namespace

BENCHMARK_MAIN();
