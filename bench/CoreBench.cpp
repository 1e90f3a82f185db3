// Frame dispatch and routine resume costs, each beside the bare loop it stands for.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileCollider2D.h"
#include "game/GameTypes.h"
#include "game/player/LayerChecker.h"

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

// ---- A floor of 800 enemies' worth of objects: each a body with a capsule, two ground
// probes and a child for its picture (3,200 objects, 1,600 probes), walking back and forth.
// Measured three ways: the frame alone, with one find by type per enemy per frame, and with
// one diagnostic line per enemy per frame written to the log file.
constexpr int Enemies = 800;
constexpr int FloorTiles = 1700;
enum class EnemyExtra { None, FindByType, DiagnosticLine };

class HeroStandIn : public Component {};

class EnemyStandIn : public Component {
public:
    EnemyExtra extra = EnemyExtra::None;
    Rigidbody2D* body = nullptr;
    game::LayerChecker* probes[2] = {};
    float dir = 1;
    void Update() override {
        int touching = 0;
        for (auto* p : probes) touching += p->isTouching() ? 1 : 0;
        benchmark::DoNotOptimize(touching);
        if (extra == EnemyExtra::FindByType) benchmark::DoNotOptimize(world().FindObjectOfType<HeroStandIn>());
        if (extra == EnemyExtra::DiagnosticLine) Log::Trace(*this, "TRYING Executing  ", "EnemyPatrolState");
        Vector2 v = body->velocity();
        if (transform()->position().x > FloorTiles - 5) dir = -1;
        if (transform()->position().x < 5) dir = 1;
        body->SetVelocity({3 * dir, v.y});
    }
};

void BM_FloorOf800Enemies(benchmark::State& state) {
    const auto extra = static_cast<EnemyExtra>(state.range(0));
    Log::SetEchoToStderr(false);
    const std::string logPath = "/tmp/nightspire-bench-" + std::to_string(::getpid()) + ".log";
    Log::SetFile(logPath);  // the file log is on in every variant, as in the game
    game::RegisterGameTypes(TypeRegistry::Global());
    {
        World world;
        GameObject* ground = world.CreateGameObject("ground", {0, 0});
        ground->layer = Layers::NameToLayer("Ground");
        ground->AddComponent<TileCollider2D>()->rows = {std::string(FloorTiles, '#'), std::string(FloorTiles, '#')};
        world.CreateGameObject("hero")->AddComponent<HeroStandIn>();
        LayerMask mask = LayerMask::GetMask({"Ground"});
        for (int i = 0; i < Enemies; ++i) {
            GameObject* go = world.CreateGameObject("enemy", {5.0f + i * 2.1f, 1.0f});
            go->layer = Layers::NameToLayer("Enemy");
            auto* e = go->AddComponent<EnemyStandIn>();
            e->extra = extra;
            e->body = go->AddComponent<Rigidbody2D>();
            go->AddComponent<CapsuleCollider2D>()->size = {0.6f, 1.6f};
            for (int k = 0; k < 2; ++k) {
                GameObject* child = world.CreateGameObject("probe", {}, {}, go->transform());
                child->transform()->SetLocalPosition({k == 0 ? -0.3f : 0.3f, -0.7f});
                auto* p = child->AddComponent<game::LayerChecker>();
                p->targetLayerMask = mask;
                p->angle = 270;
                p->distance = 0.3f;
                e->probes[k] = p;
            }
            world.CreateGameObject("picture", {}, {}, go->transform());
        }
        Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Enemy"), Layers::NameToLayer("Enemy"));
        for (int i = 0; i < 30; ++i) world.Frame();
        for (auto _ : state) world.Frame();
        Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Enemy"), Layers::NameToLayer("Enemy"), false);
    }
    Log::SetFile("");
    ::unlink(logPath.c_str());
    state.counters["objects"] = Enemies * 4 + 2;
}
BENCHMARK(BM_FloorOf800Enemies)
    ->ArgName("extra")  // 0 none, 1 a find by type each, 2 a diagnostic line each
    ->Arg(static_cast<int>(EnemyExtra::None))
    ->Arg(static_cast<int>(EnemyExtra::FindByType))
    ->Arg(static_cast<int>(EnemyExtra::DiagnosticLine))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
