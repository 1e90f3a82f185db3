// Patrol stress: N walkers on a floor of segments, each with an edge and a wall probe, turning
// at edges and walls and resting between walks; built from the real enemy object, its agent and
// probes, against the same scene written in bare Box2D here, the two run in turn a frame each. Both
// sides count their turns, so they can be checked to do the same work.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/GameTypes.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"

#include "bench/PatrolFloor.h"

namespace {

using namespace patrol_floor;

constexpr float Half = 0.375f, Speed = 2.5f, Gravity = 37.5f;
constexpr float PatrolSeconds = 2, IdleSeconds = 1;
constexpr int WarmUp = 60, Frames = 3000;
constexpr float Dt = 1.0f / 60.0f;

float FirstTimer(int i) { return 0.1f + std::fmod(i * 0.37f, 2.0f); }

struct Result {
    double meanUs = 0, p99Us = 0;
    long long turns = 0;
    double bytesPerWalker = 0;
};

double Allocated() { return static_cast<double>(mallinfo2().uordblks); }

// The two sides run in turn, a frame of one then a frame of the other, so a machine shared
// with other work slows both alike instead of whichever happened to run during a busy spell.
template <typename A, typename B>
void MeasureSideBySide(Result& ra, A&& frameA, Result& rb, B&& frameB) {
    for (int i = 0; i < WarmUp; ++i) {
        frameA();
        frameB();
    }
    std::vector<double> usA, usB;
    usA.reserve(Frames);
    usB.reserve(Frames);
    for (int i = 0; i < Frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        frameA();
        auto t1 = std::chrono::steady_clock::now();
        frameB();
        auto t2 = std::chrono::steady_clock::now();
        usA.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        usB.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    auto summarise = [](Result& r, std::vector<double>& us) {
        double sum = 0;
        for (double u : us) sum += u;
        r.meanUs = sum / us.size();
        std::sort(us.begin(), us.end());
        r.p99Us = us[static_cast<std::size_t>(us.size() * 0.99)];
    };
    summarise(ra, usA);
    summarise(rb, usB);
}

// ---------------------------------------------------------------- bare Box2D

struct Ray : b2RayCastCallback {
    bool hit = false;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float) override {
        if (f->GetFilterData().categoryBits != 1) return -1;  // walkers are not ground
        hit = true;
        return 0;
    }
};

struct BareScene {
    struct W {
        b2Body* body;
        float dir, timer;
        bool patrol;
    };
    std::unique_ptr<b2World> world;
    std::vector<W> walkers;
    long long turns = 0;

    void Frame() {
        for (W& w : walkers) {
            w.timer -= Dt;
            if (w.timer <= 0) {
                w.patrol = !w.patrol;
                w.timer += w.patrol ? PatrolSeconds : IdleSeconds;
            }
            b2Vec2 p = w.body->GetPosition();
            b2Vec2 v = w.body->GetLinearVelocity();
            if (w.patrol) {
                bool onGround = false;
                for (b2ContactEdge* c = w.body->GetContactList(); c; c = c->next)
                    if (c->contact->IsTouching()) onGround = true;
                Ray edge, wall;
                const float ahead = p.x + w.dir * (Half + 0.01f);
                world->RayCast(&edge, {ahead, p.y}, {ahead, p.y - 0.75f});
                world->RayCast(&wall, p, {p.x + w.dir * 0.5f, p.y});
                if (onGround && (!edge.hit || wall.hit)) {
                    w.dir = -w.dir;
                    ++turns;
                }
                w.body->SetLinearVelocity({w.dir * Speed, v.y});
            } else {
                w.body->SetLinearVelocity({0, v.y});
            }
        }
        world->Step(Dt, 8, 3);
    }
};

std::unique_ptr<BareScene> MakeBare(int n, Result& r) {
    auto scene = std::make_unique<BareScene>();
    scene->world = std::make_unique<b2World>(b2Vec2(0, -Gravity));
    b2World* world = scene->world.get();
    BuildBareFloor(*world, n);
    const double withFloor = Allocated();
    scene->walkers.reserve(static_cast<std::size_t>(n));  // the walker's own record counts
    for (int i = 0; i < n; ++i) {
        b2Body* body = BuildBareWalker(*world, i, Half, Half);
        scene->walkers.push_back({body, i % 2 == 0 ? 1.0f : -1.0f, FirstTimer(i), true});
    }
    // Measured after one step, as ours is after the frame that makes its bodies: both then
    // hold each walker's contact with the floor.
    world->Step(Dt, 8, 3);
    r.bytesPerWalker = (Allocated() - withFloor) / n;
    return scene;
}

// ---------------------------------------------------------------- our enemy

class BenchWalker : public game::EnemyGameObject {
public:
    NIGHTSPIRE_NESTED_ENUM(BenchWalkerState, int, Inactive = 0, WalkOnGroundState = 1, IdleEnemyState = 2)
    game::WalkOnGroundStateData walk;
    game::IdleEnemyStateData idle;
    float timer = 0;
    float lastFacing = 1;
    long long* turns = nullptr;
    void OnEnemyAwake() override {
        AddStateData(BenchWalkerState::WalkOnGroundState, &walk);
        AddStateData(BenchWalkerState::IdleEnemyState, &idle);
        ExecuteState(BenchWalkerState::WalkOnGroundState);
    }
    void OnEnemyUpdate() override {
        const float facing = GetLookingDirection();
        if (facing != lastFacing && turns) ++*turns;
        lastFacing = facing;
        timer -= world().deltaTime();
        if (timer > 0) return;
        if (CurrentStateIs<game::WalkOnGroundState>()) {
            GetEnemyAgent()->StopAgent();
            ExecuteState(BenchWalkerState::IdleEnemyState);
            timer += IdleSeconds;
        } else {
            ExecuteState(BenchWalkerState::WalkOnGroundState);
            timer += PatrolSeconds;
        }
    }
    // Standing is read from the body's contacts, as the bare loop reads its contact list, not
    // from foot probes: the scene casts two rays a walker and no more.
    int groundContacts = 0;
    void OnCollisionEnter2D(const engine::Contact2D& contact) override {
        EnemyGameObject::OnCollisionEnter2D(contact);
        enemyIsOnGround = ++groundContacts > 0;
    }
    void OnCollisionExit2D(const engine::Contact2D&) override { enemyIsOnGround = --groundContacts > 0; }
    void OnDie() override {}
    void OnEnemySleep() override {}
};

// The probes sit on the walker's own object at their offsets: no object of their own.
game::LayerChecker* Probe(engine::GameObject* walker, engine::Vector2 offset, float angle, float distance) {
    auto* p = walker->AddComponent<game::LayerChecker>();
    p->offset = offset;
    p->layerCheckerType = game::LayerCheckerType::Ray;
    p->angle = angle;
    p->distance = distance;
    p->targetLayerMask = engine::LayerMask::GetMask({"Ground"});
    return p;
}

struct OurScene {
    std::unique_ptr<engine::World> world;
    long long turns = 0;
    int enemyLayer = 0;
    void Frame() { world->Frame(); }
    ~OurScene() {
        world.reset();
        engine::Physics2D::IgnoreLayerCollision(enemyLayer, enemyLayer, false);
    }
};

std::unique_ptr<OurScene> MakeOurs(int n, Result& r) {
    using namespace engine;
    auto scene = std::make_unique<OurScene>();
    Log::SetEchoToStderr(false);
    game::RegisterGameTypes(TypeRegistry::Global());
    scene->world = std::make_unique<World>();
    World* world = scene->world.get();
    world->CreateScene("Bench");
    Physics2D::SetGravity({0, -Gravity});
    const int enemy = Layers::NameToLayer("Enemy");
    scene->enemyLayer = enemy;
    Physics2D::IgnoreLayerCollision(enemy, enemy);
    for (int s = 0; s < Segments(n); ++s) {
        auto solid = [&](Vector3 at, Vector2 size) {
            World::ConstructionScope scope(*world);
            GameObject* g = world->CreateGameObject("Ground", at);
            g->layer = Layers::NameToLayer("Ground");
            g->AddComponent<BoxCollider2D>()->size = size;
        };
        solid({SegmentStart(s) + SegmentWidth / 2, -0.5f}, {SegmentWidth, 1});
        solid({WallCentre(s), WallHeight / 2}, {1, WallHeight});
    }
    world->Frame();
    const double withFloor = Allocated();
    for (int i = 0; i < n; ++i) {
        World::ConstructionScope scope(*world);
        GameObject* go = world->CreateGameObject("Walker", {WalkerX(i), Half}, {0, i % 2 == 0 ? 0.0f : 180.0f, 0});
        go->layer = enemy;
        go->AddComponent<Rigidbody2D>();
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = {2 * Half, 2 * Half};
        box->friction = 0;
        go->AddComponent<game::EnemyAgentPlatformer2D>();
        auto* w = go->AddComponent<BenchWalker>();
        w->walk.speed = Speed;
        w->timer = FirstTimer(i);
        w->lastFacing = i % 2 == 0 ? 1.0f : -1.0f;
        w->turns = &scene->turns;
        // The two probes of the scene, in front: the walk never goes backwards.
        w->groundCheckerB = Probe(go, {Half + 0.01f, 0}, 270, 0.75f);
        w->blockCheckerB = Probe(go, {0, 0}, 0, 0.5f);
    }
    world->Frame();  // bodies made
    r.bytesPerWalker = (Allocated() - withFloor) / n;
    scene->turns = 0;
    return scene;
}

void BM_PatrolStress(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Result ours, bare;
    for (auto _ : state) {
        std::unique_ptr<BareScene> bareScene = MakeBare(n, bare);
        std::unique_ptr<OurScene> ourScene = MakeOurs(n, ours);
        MeasureSideBySide(bare, [&] { bareScene->Frame(); }, ours, [&] { ourScene->Frame(); });
        bare.turns = bareScene->turns;
        ours.turns = ourScene->turns;
    }
    state.counters["ours_mean_us"] = ours.meanUs;
    state.counters["ours_p99_us"] = ours.p99Us;
    state.counters["bare_mean_us"] = bare.meanUs;
    state.counters["bare_p99_us"] = bare.p99Us;
    state.counters["ratio"] = ours.meanUs / bare.meanUs;
    state.counters["ours_turns"] = static_cast<double>(ours.turns);
    state.counters["bare_turns"] = static_cast<double>(bare.turns);
    state.counters["ours_B_per_walker"] = ours.bytesPerWalker;
    state.counters["bare_B_per_walker"] = bare.bytesPerWalker;
    std::printf("N=%d ours mean %.1f us p99 %.1f us | bare mean %.1f us p99 %.1f us | ratio %.2f | turns ours %lld bare %lld | "
                "bytes per walker ours %.0f bare %.0f\n",
                n, ours.meanUs, ours.p99Us, bare.meanUs, bare.p99Us, ours.meanUs / bare.meanUs, ours.turns, bare.turns,
                ours.bytesPerWalker, bare.bytesPerWalker);
}
BENCHMARK(BM_PatrolStress)->Arg(50)->Arg(200)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
