// The patrol-stress scene with the roster's real skeleton: N skeletons made from the
// Enemies/Skeleton template (body, agent, controller, sprite and animator, corpse, hit box and
// all ten probes), walking segments of floor that end at a drop and carry a wall, turning at
// both; against the same scene in bare Box2D, whose walkers cast the two rays a turn needs.
// Both sides count their turns, so they can be checked to do the same work.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/GameTypes.h"
#include "game/enemies/EnemyGameObject.h"

#include "bench/PatrolFloor.h"

namespace {

using namespace patrol_floor;

constexpr float HalfWidth = 0.25f, HalfHeight = 0.75f;  // the skeleton template's body
constexpr float Speed = 1.2f;                           // its walk
constexpr float Gravity = 9.81f;
// The warm-up frames run before the clock is read and are not counted. The 3000 timed frames at
// 1/60 s cover 50 simulated seconds.
constexpr int WarmUp = 60, Frames = 3000;
constexpr float Dt = 1.0f / 60.0f;

// Times are per frame, in microseconds, and are filled in by Measure. The turns are added by the
// frame callback, which holds a reference to the same Result.
struct Result {
    double meanUs = 0, p99Us = 0;
    long long turns = 0;
};

// The callback gets false during warm-up and true while timed, so it knows when to count turns.
// The Result passed in must be the one the callback counts into, because the total is cleared here
// between the two phases.
template <typename F>
void Measure(Result& r, F&& frame) {
    for (int i = 0; i < WarmUp; ++i) frame(false);
    r.turns = 0;
    std::vector<double> us;
    // Room for every sample is taken up front, so the vector does not reallocate between timed
    // frames.
    us.reserve(Frames);
    for (int i = 0; i < Frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        frame(true);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    double sum = 0;
    for (double u : us) sum += u;
    r.meanUs = sum / us.size();
    std::sort(us.begin(), us.end());
    // With 3000 sorted samples the index is 2970, which leaves 29 slower frames above the reported
    // one.
    r.p99Us = us[static_cast<std::size_t>(us.size() * 0.99)];
}

// Answers only whether the ray meets ground at all. Box2D does not report fixtures in order of
// distance, which does not matter for a yes or no.
struct GroundRay : b2RayCastCallback {
    bool hit = false;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float) override {
        // Returning -1 makes Box2D ignore this fixture and carry on, so walkers and other
        // categories do not count. Returning 0 below ends the cast at the first ground found.
        if (f->GetFilterData().categoryBits != 1) return -1;
        hit = true;
        return 0;
    }
};

Result Bare(int n) {
    Result r;
    auto world = std::make_unique<b2World>(b2Vec2(0, -Gravity));
    BuildBareFloor(*world, n);
    struct W {
        b2Body* body;
        float dir;
    };
    std::vector<W> walkers;
    for (int i = 0; i < n; ++i) {
        b2Body* body = BuildBareWalker(*world, i, HalfWidth, HalfHeight);
        // Even walkers start to the right and odd ones to the left, the same split that Skeletons
        // uses.
        walkers.push_back({body, i % 2 == 0 ? 1.0f : -1.0f});
    }
    auto frame = [&](bool count) {
        for (W& w : walkers) {
            const b2Vec2 p = w.body->GetPosition();
            const b2Vec2 v = w.body->GetLinearVelocity();
            GroundRay edge, wall;
            // The edge probe stands 0.37 from the body's centre. With the feet at y = 0 the centre
            // is at 0.75, and the ray runs down from 0.35 to -0.4; hitting nothing means a drop
            // ahead.
            const float ahead = p.x + w.dir * (HalfWidth + 0.12f);
            world->RayCast(&edge, {ahead, p.y - HalfHeight + 0.35f}, {ahead, p.y - HalfHeight - 0.4f});
            // The wall probe runs level, 0.35 above the feet, from the centre to 0.45 ahead, which
            // is 0.2 past the body's side.
            world->RayCast(&wall, {p.x, p.y - HalfHeight + 0.35f}, {p.x + w.dir * (HalfWidth + 0.2f), p.y - HalfHeight + 0.35f});
            if (!edge.hit || wall.hit) {
                w.dir = -w.dir;
                if (count) ++r.turns;
            }
            // Only the horizontal speed is replaced; the vertical part is kept so that gravity
            // still acts. A walker that has just turned already gets its new direction here,
            // before the step.
            w.body->SetLinearVelocity({w.dir * Speed, v.y});
        }
        world->Step(Dt, 8, 3);
    };
    Measure(r, frame);
    return r;
}

Result Skeletons(int n) {
    using namespace engine;
    Result r;
    Log::SetEchoToStderr(false);
    game::RegisterGameTypes(TypeRegistry::Global());
    auto world = std::make_unique<World>();
    world->CreateScene("Bench");
    Physics2D::SetGravity({0, -Gravity});
    const int enemy = Layers::NameToLayer("Enemy");
    Physics2D::IgnoreLayerCollision(enemy, enemy);  // as the bare walkers pass through each other
    for (int s = 0; s < Segments(n); ++s) {
        auto solid = [&](Vector3 at, Vector2 size) {
            World::ConstructionScope scope(*world);
            GameObject* g = world->CreateGameObject("Ground", at);
            g->layer = Layers::NameToLayer("Ground");
            g->AddComponent<BoxCollider2D>()->size = size;
        };
        // A height of 1 centred on -0.5 puts the floor's top at y = 0, and a wall centred at half
        // its height stands on that line.
        solid({SegmentStart(s) + SegmentWidth / 2, -0.5f}, {SegmentWidth, 1});
        solid({WallCentre(s), WallHeight / 2}, {1, WallHeight});
    }
    std::vector<Ref<game::EnemyGameObject>> skeletons;
    std::vector<float> facing;
    for (int i = 0; i < n; ++i) {
        GameObject* go = Resources::Instantiate("Enemies/Skeleton", {WalkerX(i), 0, 0});
        // A skeleton that could not be made is left out of both lists, so one index still names
        // the same skeleton in each.
        if (!go) continue;
        auto* skeleton = go->GetComponent<game::EnemyGameObject>();
        if (i % 2) skeleton->SetLookAt(Vector2{-1, 0});
        skeletons.push_back(skeleton);
        facing.push_back(i % 2 ? -1.0f : 1.0f);
    }
    world->Frame();
    auto frame = [&](bool count) {
        world->Frame();
        for (std::size_t i = 0; i < skeletons.size(); ++i) {
            game::EnemyGameObject* s = skeletons[i].Get();
            if (!s) continue;
            const float f = s->GetLookingDirection();
            // A turn is seen as a change of looking direction between two frames. The stored
            // direction is updated in warm-up too, so old turns do not spill into the first
            // counted frame.
            if (f != facing[i] && count) ++r.turns;
            facing[i] = f;
        }
    };
    Measure(r, frame);
    // The world goes before the layer pair collides again, so these skeletons never step with
    // collisions between them.
    world.reset();
    Physics2D::IgnoreLayerCollision(enemy, enemy, false);
    return r;
}

void BM_SkeletonPatrolStress(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Result ours, bare;
    for (auto _ : state) {
        bare = Bare(n);
        ours = Skeletons(n);
    }
    state.counters["ours_mean_us"] = ours.meanUs;
    state.counters["ours_p99_us"] = ours.p99Us;
    state.counters["bare_mean_us"] = bare.meanUs;
    state.counters["bare_p99_us"] = bare.p99Us;
    state.counters["ratio"] = ours.meanUs / bare.meanUs;
    state.counters["ours_turns"] = static_cast<double>(ours.turns);
    state.counters["bare_turns"] = static_cast<double>(bare.turns);
    std::printf("N=%d skeletons mean %.1f us p99 %.1f us | bare mean %.1f us p99 %.1f us | ratio %.2f | turns %lld vs %lld\n",
                n, ours.meanUs, ours.p99Us, bare.meanUs, bare.p99Us, ours.meanUs / bare.meanUs, ours.turns, bare.turns);
}
// One iteration is enough because Measure repeats the frames itself. The time the library reports
// spans the setup and frames of both scenes; the per-frame figures are in the counters.
BENCHMARK(BM_SkeletonPatrolStress)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
