// A floor of 200 walkers on tile ground, each asking four probes per frame: through our
// layer, and the same work done with raw Box2D calls. Allocations made by frames are counted
// too: a floor in its steady state should not allocate.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <cstdlib>
#include <new>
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

// Every allocation of the program goes through here; the benchmarks read the count. The
// compiler cannot see that these deletes pair with the news above them.
namespace {
// Relaxed order is enough, since the number orders no other data and the benchmarks only take the
// difference of two readings.
std::atomic<long long> g_allocations{0};
}  // namespace
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a request for zero bytes with null, which would look like running out of
    // memory here, so an empty request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Passes through the single-object form, so an array counts once like any other allocation.
void* operator new[](std::size_t size) { return operator new(size); }
// The deletes give back with free what new took from malloc. They leave the count alone: it tells
// how many allocations were made, not how many are still live.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int Walkers = 200;

// Runs the frames of the benchmark loop and reports what they allocated per frame.
template <typename Frame>
void TimedFrames(benchmark::State& state, Frame&& frame) {
    // Setup and settling frames must be finished before this reading, or their allocations would
    // be charged to the timed frames. The second reading comes before the counter is stored, so
    // storing it is not counted. 500 allocations over 250 iterations would report 2 per frame.
    long long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) frame();
    long long made = g_allocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
constexpr int FloorTiles = 400;

// Walks back and forth and asks its four probes every frame, like an enemy on patrol.
class Walker : public Component {
public:
    // The body and all four probes must be filled in before the first frame, as Update follows
    // these pointers without a test.
    Rigidbody2D* body = nullptr;
    game::LayerChecker* probes[4] = {};
    float dir = 1;
    void Update() override {
        int touching = 0;
        // Every probe is asked, even once one touches, so the work per walker stays at four
        // questions. DoNotOptimize then keeps the otherwise unused sum from being dropped.
        for (auto* p : probes) touching += p->isTouching() ? 1 : 0;
        benchmark::DoNotOptimize(touching);
        Vector2 v = body->velocity();
        // The walkers turn at 395 and at 5 and keep their direction in between. The first walker
        // starts at exactly 5, which is not below the limit, so it sets off to the right.
        if (transform()->position().x > FloorTiles - 5) dir = -1;
        if (transform()->position().x < 5) dir = 1;
        // Only the sideways speed is replaced; the vertical one is handed back as read, so falling
        // and landing stay with the physics.
        body->SetVelocity({3 * dir, v.y});
    }
};

void BM_WalkersThroughTheEngine(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    game::RegisterGameTypes(TypeRegistry::Global());
    World world;
    GameObject* ground = world.CreateGameObject("ground", {0, 0});
    ground->layer = Layers::NameToLayer("Ground");
    ground->AddComponent<TileCollider2D>()->rows = {std::string(FloorTiles, '#'), std::string(FloorTiles, '#')};
    LayerMask mask = LayerMask::GetMask({"Ground"});
    for (int i = 0; i < Walkers; ++i) {
        // The last walker starts at 5 + 199 * 1.9 = 383.1, still short of the turn at 395.
        GameObject* go = world.CreateGameObject("walker", {5.0f + i * 1.9f, 1.0f});
        go->layer = Layers::NameToLayer("Enemy");
        auto* w = go->AddComponent<Walker>();
        w->body = go->AddComponent<Rigidbody2D>();
        // Raw Box2D builds the same outline from a box and two circles: 0.6 wide and 2 * (0.5 +
        // 0.3) = 1.6 high.
        go->AddComponent<CapsuleCollider2D>()->size = {0.6f, 1.6f};
        // Read in pairs with the offsets below: two probes look down, 0.3 to either side of the
        // middle, and two look right and left from the middle.
        const float angles[4] = {270, 270, 0, 180};
        const float xs[4] = {-0.3f, 0.3f, 0, 0};
        for (int k = 0; k < 4; ++k) {
            GameObject* child = world.CreateGameObject("probe", {}, {}, go->transform());
            // The capsule reaches 0.8 below its centre, so a probe at -0.7 starts 0.1 above the
            // feet, and its 0.3 length ends 0.2 below them.
            child->transform()->SetLocalPosition({xs[k], -0.7f});
            auto* p = child->AddComponent<game::LayerChecker>();
            p->targetLayerMask = mask;
            p->angle = angles[k];
            p->distance = 0.3f;
            w->probes[k] = p;
        }
    }
    // Walkers pass through one another, as the mask bits of the raw version have it; otherwise
    // those that turned back would bump into those still coming.
    Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Enemy"), Layers::NameToLayer("Enemy"));
    for (int i = 0; i < 30; ++i) world.Frame();
    TimedFrames(state, [&] { world.Frame(); });
    // The setting is made on Physics2D, not on this world, so it is put back for the benchmarks
    // that run later.
    Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Enemy"), Layers::NameToLayer("Enemy"), false);
}
BENCHMARK(BM_WalkersThroughTheEngine)->Unit(benchmark::kMicrosecond);

// Heroes standing idle in triggers, their animation setting the capsule every frame, and
// their probes pressed into the ground below. Nothing changes, so nothing should be rebuilt,
// reported or allocated.
class ContactCount : public Component, public ICollisionListener {
public:
    // Shared by every zone and hero and never reset, so a run has to subtract the value it started
    // from.
    static inline long long events = 0;
    void OnTriggerEnter2D(const Contact2D&) override { ++events; }
    void OnTriggerExit2D(const Contact2D&) override { ++events; }
    void OnCollisionEnter2D(const Contact2D&) override { ++events; }
    void OnCollisionExit2D(const Contact2D&) override { ++events; }
};

class IdleAnimation : public Component {
public:
    CapsuleCollider2D* capsule = nullptr;
    game::LayerChecker* probe = nullptr;
    void Update() override {
        // These are the values the capsule was set up with, so each frame calls both setters
        // without changing the shape.
        capsule->SetOffset({0, 0.79f});
        capsule->SetSize({0.7f, 1.66f});
        benchmark::DoNotOptimize(probe->isTouching());
    }
};

void BM_IdleHeroesInTriggers(benchmark::State& state) {
    constexpr int Heroes = 100;
    Log::SetEchoToStderr(false);
    game::RegisterGameTypes(TypeRegistry::Global());
    World world;
    GameObject* ground = world.CreateGameObject("ground", {0, 0});
    ground->layer = Layers::NameToLayer("Ground");
    ground->AddComponent<TileCollider2D>()->rows = {std::string(Heroes * 3, '#'), std::string(Heroes * 3, '#')};
    for (int i = 0; i < Heroes; ++i) {
        // Heroes stand 3 apart in zones 2 wide: the first zone spans 0.5 to 2.5 and the next 3.5
        // to 5.5, so each hero stays inside its own.
        float x = 1.5f + i * 3.0f;
        GameObject* zone = world.CreateGameObject("zone", {x, 1.5f});
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {2, 3};
        zone->AddComponent<ContactCount>();
        GameObject* hero = world.CreateGameObject("hero", {x, 0.0f});
        hero->layer = Layers::NameToLayer("Player");
        hero->AddComponent<Rigidbody2D>();
        auto* capsule = hero->AddComponent<CapsuleCollider2D>();
        capsule->offset = {0, 0.79f};
        capsule->size = {0.7f, 1.66f};
        hero->AddComponent<ContactCount>();
        GameObject* foot = world.CreateGameObject("foot", {}, {}, hero->transform());
        // The capsule's lowest point is 0.79 - 0.83 = -0.04, so a probe at -0.05 lies 0.01 beneath
        // the hero's feet.
        foot->transform()->SetLocalPosition({0, -0.05f});  // a probe that starts in the ground
        auto* probe = foot->AddComponent<game::LayerChecker>();
        probe->targetLayerMask = LayerMask::GetMask({"Ground"});
        probe->angle = 270;
        probe->distance = 0.15f;
        auto* idle = hero->AddComponent<IdleAnimation>();
        idle->capsule = capsule;
        idle->probe = probe;
    }
    // The heroes enter their triggers and settle on the ground in these frames, so the event count
    // read next leaves those first contacts out.
    for (int i = 0; i < 60; ++i) world.Frame();
    long long eventsBefore = ContactCount::events;
    TimedFrames(state, [&] { world.Frame(); });
    state.counters["events/frame"] =
        static_cast<double>(ContactCount::events - eventsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleHeroesInTriggers)->Unit(benchmark::kMicrosecond);

class RawRay : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        // Returning -1 makes Box2D pass over this fixture and carry on. Walkers have category 2,
        // and 2 & 1 is 0, so rays go through them.
        if (!(f->GetFilterData().categoryBits & 1)) return -1;
        hit = f;
        // Returning the fraction cuts the ray off at this hit, so a later report can only be
        // nearer and the last one kept is the nearest.
        return fraction;
    }
    b2Fixture* hit = nullptr;
};

void BM_WalkersWithRawBox2D(benchmark::State& state) {
    b2World world({0, -9.81f});
    // The same merged ground: one box per row run.
    b2BodyDef gd;
    b2Body* ground = world.CreateBody(&gd);
    b2PolygonShape floor;
    // SetAsBox takes half sizes: 200 by 1 around (200, -1) covers x from 0 to 400 and y from -2 to
    // 0, which puts the surface at 0.
    floor.SetAsBox(FloorTiles * 0.5f, 1, {FloorTiles * 0.5f, -1}, 0);
    b2FixtureDef gf;
    gf.shape = &floor;
    gf.filter.categoryBits = 1;
    ground->CreateFixture(&gf);
    std::vector<b2Body*> bodies;
    std::vector<float> dirs(Walkers, 1);
    for (int i = 0; i < Walkers; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.fixedRotation = true;
        bd.position = {5.0f + i * 1.9f, 1.0f};
        b2Body* b = world.CreateBody(&bd);
        b2PolygonShape box;
        box.SetAsBox(0.3f, 0.5f);
        b2CircleShape top, bottom;
        top.m_radius = bottom.m_radius = 0.3f;
        top.m_p = {0, 0.5f};
        bottom.m_p = {0, -0.5f};
        // CreateFixture copies the shape it is given, so these locals may go out of scope after
        // each walker.
        for (b2Shape* s : std::initializer_list<b2Shape*>{&box, &top, &bottom}) {
            b2FixtureDef fd;
            fd.shape = s;
            fd.density = 1;
            fd.filter.categoryBits = 2;
            fd.filter.maskBits = 1;
            b->CreateFixture(&fd);
        }
        bodies.push_back(b);
    }
    auto frame = [&] {
        // The step comes first, so the probes see the moved bodies, and the velocity set at the
        // end acts in the next frame's step.
        world.Step(1.0f / 60, 8, 3);
        for (int i = 0; i < Walkers; ++i) {
            b2Body* b = bodies[static_cast<std::size_t>(i)];
            b2Vec2 p = b->GetPosition();
            const float dx[4] = {-0.3f, 0.3f, 0, 0};
            const b2Vec2 dirsRay[4] = {{0, -1}, {0, -1}, {1, 0}, {-1, 0}};
            int touching = 0;
            for (int k = 0; k < 4; ++k) {
                // A fresh callback for each ray, because nothing clears its hit between casts.
                RawRay cb;
                b2Vec2 from{p.x + dx[k], p.y - 0.7f};
                // A walker at rest has its centre near 0.8, so a downward ray runs from 0.1 to
                // -0.2 and meets the surface at 0, while the side rays pass above it.
                world.RayCast(&cb, from, from + 0.3f * dirsRay[k]);
                touching += cb.hit ? 1 : 0;
            }
            benchmark::DoNotOptimize(touching);
            float& dir = dirs[static_cast<std::size_t>(i)];
            if (p.x > FloorTiles - 5) dir = -1;
            if (p.x < 5) dir = 1;
            b->SetLinearVelocity({3 * dir, b->GetLinearVelocity().y});
        }
    };
    // Starting at 1.0, the feet are 0.2 above the ground; that fall takes about 12 steps, so all
    // walkers stand before timing begins.
    for (int i = 0; i < 30; ++i) frame();
    TimedFrames(state, frame);
}
BENCHMARK(BM_WalkersWithRawBox2D)->Unit(benchmark::kMicrosecond);

}  // namespace
