// A frame of Floor1 with 5,000 live particles casting their collision rays against the
// floor's colliders and reporting their hits, beside the same frame without particles.
// The particles fly about the hall, above and into its floor, and are topped up to 5,000
// every frame, so every step simulates and casts for all of them.
#include <benchmark/benchmark.h>

#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer2D.h"
#include "game/GameTypes.h"
#include "GameContent.h"

using namespace engine;

namespace {

using bench_support::GameContent;

constexpr int LiveParticles = 5000;

// Counts what the hits report, as a splat burst would read them.
struct HitCounter : Component, IParticleCollisionListener {
    std::vector<ParticleCollisionEvent> events;
    std::size_t hits = 0;
    void OnParticleCollision(ParticleSystem& system, GameObject& other) override {
        hits += static_cast<std::size_t>(system.GetCollisionEvents(other, events));
    }
};

struct Floor1 {
    World world;
    SceneFiles scenes;
    Renderer2D* renderer = nullptr;
    ParticleSystem* particles = nullptr;
    HitCounter* counter = nullptr;
    std::string error;
    Floor1(bool withParticles, bool drawn) {
        Log::SetEchoToStderr(false);
        game::RegisterGameTypes(TypeRegistry::Global());
        world.SetSceneSource(&scenes);
        if (drawn)
            renderer = &world.AddModule<Renderer2D>(
                RenderSettings{.width = 1280, .height = 720, .headless = true, .drawEveryFrame = true});
        auto load = world.LoadSceneAsync("Floor1");
        for (int i = 0; i < 30; ++i) world.Frame();
        Log::SetEchoToStderr(true);
        if (!load->succeeded) error = "Floor1 did not load from " + bench_support::gameContentRoot;
        if (drawn && !renderer->ok()) error = "no headless renderer";
        if (!withParticles) return;
        // In the hall, over its floor at y = -17, within the view.
        GameObject* go = world.CreateGameObject("fountain", {10, -14});
        particles = go->AddComponent<ParticleSystem>();
        particles->maxParticles = LiveParticles;
        particles->startLifetime = 1.5f;
        particles->startSpeedMin = 1;
        particles->startSpeedMax = 8;
        particles->spread = 360;
        particles->startSize = 0.1f;
        particles->startColor = {0.6f, 0.05f, 0.08f, 1};
        particles->collides = true;
        particles->collisionMask = LayerMask::GetMask({"Ground"});
        counter = go->AddComponent<HitCounter>();
        TopUp();
    }
    void TopUp() {
        if (particles) particles->Emit(LiveParticles - static_cast<int>(particles->particleCount()));
    }
};

void Run(benchmark::State& state, bool withParticles, bool drawn) {
    GameContent content;
    Floor1 floor(withParticles, drawn);
    if (!floor.error.empty()) {
        state.SkipWithError(floor.error.c_str());
        return;
    }
    std::size_t live = 0;
    for (auto _ : state) {
        floor.TopUp();
        floor.world.Frame();
        if (floor.particles) live += floor.particles->particleCount();
    }
    if (floor.particles) {
        state.counters["live"] = benchmark::Counter(static_cast<double>(live), benchmark::Counter::kAvgIterations);
        state.counters["hits"] =
            benchmark::Counter(static_cast<double>(floor.counter->hits), benchmark::Counter::kAvgIterations);
    }
}

void BM_Floor1Frame(benchmark::State& state) { Run(state, false, false); }
void BM_Floor1FrameWith5000CollidingParticles(benchmark::State& state) { Run(state, true, false); }
void BM_Floor1FrameDrawn(benchmark::State& state) { Run(state, false, true); }
void BM_Floor1FrameDrawnWith5000CollidingParticles(benchmark::State& state) { Run(state, true, true); }

}  // namespace

BENCHMARK(BM_Floor1Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor1FrameWith5000CollidingParticles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor1FrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor1FrameDrawnWith5000CollidingParticles)->Unit(benchmark::kMicrosecond);
