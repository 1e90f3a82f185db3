// Patrol stress: N walkers on a floor of segments, each with an edge and a wall probe, turning
// at edges and walls and resting between walks. Three sides run in turn, a frame of each: the
// scene in bare Box2D written here, a trimmed walker of the enemy base (two states, two probes,
// standing read from contacts), and the roster's real Skeleton from its template with its
// body, walk and probes set to the scene's. Every side counts its turns, so they can be
// checked to do the same work, and its memory as the growth from N walkers to 2N.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/Resources.h"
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
#include "game/enemies/roster/SkeletonController.h"

#include "bench/GameContent.h"
#include "bench/PatrolFloor.h"

namespace {

using namespace patrol_floor;

constexpr int WarmUp = 60, Frames = 3000;

double Allocated() { return static_cast<double>(mallinfo2().uordblks); }

// What the engine sides change for the run and give back after it: the log's echo. Gravity
// and the walkers passing through each other belong to each side's own world.
class EngineSettings {
public:
    EngineSettings() {
        engine::Log::SetEchoToStderr(false);
        game::RegisterGameTypes(engine::TypeRegistry::Global());
    }
    ~EngineSettings() { engine::Log::SetEchoToStderr(true); }
    EngineSettings(const EngineSettings&) = delete;
    EngineSettings& operator=(const EngineSettings&) = delete;
};

// One walker's patrol and idle clock, the same on every side.
struct PatrolClock {
    float timer;
    bool patrol = true;
    explicit PatrolClock(int i) : timer(FirstTimer(i)) {}
    // Advances a frame; true while the walker patrols.
    bool Tick() {
        timer -= Dt;
        if (timer <= 0) {
            patrol = !patrol;
            timer += patrol ? PatrolSeconds : IdleSeconds;
        }
        return patrol;
    }
};

// A side of the bench: a scene of n walkers that runs a frame at a time and counts turns.
class Side {
public:
    virtual ~Side() = default;
    virtual void Add(int first, int count) = 0;  // walkers first .. first+count-1
    virtual void Frame() = 0;
    virtual long long Turns() const = 0;
};

// ---------------------------------------------------------------- bare Box2D

struct Ray : b2RayCastCallback {
    bool hit = false;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float) override {
        if (f->GetFilterData().categoryBits != 1) return -1;  // walkers are not ground
        hit = true;
        return 0;
    }
};

class BareSide : public Side {
public:
    explicit BareSide(int floorFor) : world_(b2Vec2(0, -Gravity)) { BuildBareFloor(world_, floorFor); }
    void Add(int first, int count) override {
        walkers_.reserve(walkers_.size() + count);  // the walker's own record counts
        for (int i = first; i < first + count; ++i)
            walkers_.push_back({BuildBareWalker(world_, i, Half, Half), StartFacing(i), PatrolClock(i)});
    }
    void Frame() override {
        for (W& w : walkers_) {
            const bool patrol = w.clock.Tick();
            const b2Vec2 p = w.body->GetPosition();
            const b2Vec2 v = w.body->GetLinearVelocity();
            // Both probes every frame, as a walker of the game asks its probes whatever it does.
            Ray edge, wall;
            const float ahead = p.x + w.dir * EdgeProbeAhead;
            world_.RayCast(&edge, {ahead, p.y}, {ahead, p.y - EdgeProbeLength});
            world_.RayCast(&wall, p, {p.x + w.dir * WallProbeLength, p.y});
            if (!patrol) {
                w.body->SetLinearVelocity({0, v.y});
                continue;
            }
            bool onGround = false;
            for (b2ContactEdge* c = w.body->GetContactList(); c; c = c->next)
                if (c->contact->IsTouching()) onGround = true;
            if (onGround && (!edge.hit || wall.hit)) {
                w.dir = -w.dir;
                ++turns_;
            }
            w.body->SetLinearVelocity({w.dir * Speed, v.y});
        }
        world_.Step(Dt, 8, 3);
    }
    long long Turns() const override { return turns_; }

private:
    struct W {
        b2Body* body;
        float dir;
        PatrolClock clock;
    };
    b2World world_;
    std::vector<W> walkers_;
    long long turns_ = 0;
};

// ---------------------------------------------------------------- the engine sides

// Counts a turn whenever an enemy's facing changes, read after each frame.
class TurnCounter {
public:
    void Watch(game::EnemyGameObject* enemy, int i) {
        enemies_.push_back(enemy);
        facing_.push_back(StartFacing(i));
    }
    void Count() {
        for (std::size_t i = 0; i < enemies_.size(); ++i) {
            game::EnemyGameObject* e = enemies_[i].Get();
            if (!e) continue;
            const float f = e->GetLookingDirection();
            if (f != facing_[i]) ++turns;
            facing_[i] = f;
        }
    }
    long long turns = 0;

private:
    std::vector<engine::Ref<game::EnemyGameObject>> enemies_;
    std::vector<float> facing_;
};

class EngineSide : public Side {
public:
    explicit EngineSide(int floorFor) {
        using namespace engine;
        World::CurrentScope current(world_);
        Physics2D::SetGravity({0, -Gravity});
        const int enemy = Layers::NameToLayer("Enemy");
        Physics2D::IgnoreLayerCollision(enemy, enemy);
        world_.CreateScene("Bench");
        for (int s = 0; s < Segments(floorFor); ++s) {
            auto solid = [&](Vector3 at, Vector2 size) {
                World::ConstructionScope scope(world_);
                GameObject* g = world_.CreateGameObject("Ground", at);
                g->layer = Layers::NameToLayer("Ground");
                g->AddComponent<BoxCollider2D>()->size = size;
            };
            solid({SegmentStart(s) + SegmentWidth / 2, -0.5f}, {SegmentWidth, 1});
            solid({WallCentre(s), WallHeight / 2}, {1, WallHeight});
        }
        world_.Frame();
    }
    void Frame() override {
        // Each side's queries and new objects go to its own world, not the latest one made.
        engine::World::CurrentScope current(world_);
        BeforeFrame();
        world_.Frame();
        counter_.Count();
    }
    long long Turns() const override { return counter_.turns; }

protected:
    virtual void BeforeFrame() {}
    engine::World world_;
    TurnCounter counter_;
};

// The trimmed walker: the enemy base with a walk and an idle, standing read from its contacts
// and only the scene's two probes, which sit on its own object.
class TrimmedWalker : public game::EnemyGameObject {
public:
    NIGHTSPIRE_NESTED_ENUM(TrimmedWalkerState, int, Inactive = 0, WalkOnGroundState = 1, IdleEnemyState = 2)
    game::WalkOnGroundStateData walk;
    game::IdleEnemyStateData idle;
    float timer = 0;
    void OnEnemyAwake() override {
        AddStateData(TrimmedWalkerState::WalkOnGroundState, &walk);
        AddStateData(TrimmedWalkerState::IdleEnemyState, &idle);
        ExecuteState(TrimmedWalkerState::WalkOnGroundState);
    }
    void OnEnemyUpdate() override {
        timer -= world().deltaTime();
        if (timer > 0) return;
        if (CurrentStateIs<game::WalkOnGroundState>()) {
            GetEnemyAgent()->StopAgent();
            ExecuteState(TrimmedWalkerState::IdleEnemyState);
            timer += IdleSeconds;
        } else {
            ExecuteState(TrimmedWalkerState::WalkOnGroundState);
            timer += PatrolSeconds;
        }
    }
    int groundContacts = 0;
    void OnCollisionEnter2D(const engine::Contact2D& contact) override {
        EnemyGameObject::OnCollisionEnter2D(contact);
        enemyIsOnGround = ++groundContacts > 0;
    }
    void OnCollisionExit2D(const engine::Contact2D&) override { enemyIsOnGround = --groundContacts > 0; }
    void OnDie() override {}
    void OnEnemySleep() override {}
};

game::LayerChecker* OwnProbe(engine::GameObject* walker, engine::Vector2 offset, float angle, float distance) {
    auto* p = walker->AddComponent<game::LayerChecker>();
    p->offset = offset;
    p->layerCheckerType = game::LayerCheckerType::Ray;
    p->angle = angle;
    p->distance = distance;
    p->targetLayerMask = engine::LayerMask::GetMask({"Ground"});
    return p;
}

class TrimmedSide : public EngineSide {
public:
    using EngineSide::EngineSide;
    void Add(int first, int count) override {
        using namespace engine;
        World::CurrentScope current(world_);
        const int enemy = Layers::NameToLayer("Enemy");
        for (int i = first; i < first + count; ++i) {
            World::ConstructionScope scope(world_);
            GameObject* go = world_.CreateGameObject("Walker", {WalkerX(i), Half}, {0, StartFacing(i) > 0 ? 0.0f : 180.0f, 0});
            go->layer = enemy;
            go->AddComponent<Rigidbody2D>();
            auto* box = go->AddComponent<BoxCollider2D>();
            box->size = {2 * Half, 2 * Half};
            box->friction = 0;
            go->AddComponent<game::EnemyAgentPlatformer2D>();
            auto* w = go->AddComponent<TrimmedWalker>();
            w->walk.speed = Speed;
            w->timer = FirstTimer(i);
            // The walk never goes backwards: the two probes in front are all it needs.
            w->groundCheckerB = OwnProbe(go, {EdgeProbeAhead, 0}, 270, EdgeProbeLength);
            w->blockCheckerB = OwnProbe(go, {0, 0}, 0, WallProbeLength);
            counter_.Watch(w, i);
        }
        world_.Frame();  // bodies made
    }
};

// The roster's Skeleton as its template makes it, every component and probe included (its
// probes on its own object, each at an offset); the scene sets its body, its walk's speed and
// its probes to the scene's. It walks again every frame by its own rule; the bench gives it
// the scene's idle by setting its walk's speed to nothing for that second.
class SkeletonSide : public EngineSide {
public:
    using EngineSide::EngineSide;
    void Add(int first, int count) override {
        using namespace engine;
        World::CurrentScope current(world_);
        for (int i = first; i < first + count; ++i) {
            GameObject* go = Resources::Instantiate("Enemies/Skeleton", {WalkerX(i), 0, 0});
            auto* s = go ? go->GetComponent<game::SkeletonController>() : nullptr;
            if (!s) {
                error_ = "Enemies/Skeleton did not make a skeleton";
                return;
            }
            auto* box = go->GetComponent<BoxCollider2D>();
            box->SetSize({2 * Half, 2 * Half});
            box->SetOffset({0, Half});
            if (!SetProbe(s->groundCheckerB.Get(), go, {EdgeProbeAhead, Half}, EdgeProbeLength) ||
                !SetProbe(s->groundCheckerA.Get(), go, {-EdgeProbeAhead, Half}, EdgeProbeLength) ||
                !SetProbe(s->blockCheckerB.Get(), go, {0, Half}, WallProbeLength) ||
                !SetProbe(s->blockCheckerA.Get(), go, {0, Half}, WallProbeLength))
                return;
            s->walkOnGroundStateData.speed = Speed;
            if (StartFacing(i) < 0) s->SetLookAt(Vector2::left());
            skeletons_.push_back({s, PatrolClock(i)});
            counter_.Watch(s, i);
        }
        world_.Frame();  // bodies made
    }
    const std::string& error() const { return error_; }

protected:
    void BeforeFrame() override {
        for (Walker& w : skeletons_)
            if (game::SkeletonController* s = w.skeleton.Get()) s->walkOnGroundStateData.speed = w.clock.Tick() ? Speed : 0;
    }

private:
    // The skeleton's probes sit on its own object, each at an offset from it.
    bool SetProbe(game::LayerChecker* probe, engine::GameObject* skeleton, engine::Vector2 at, float distance) {
        if (!probe || probe->gameObject() != skeleton) {
            error_ = "Enemies/Skeleton's probes are not on its own object";
            return false;
        }
        probe->offset = at;
        probe->distance = distance;
        return true;
    }
    struct Walker {
        engine::Ref<game::SkeletonController> skeleton;
        PatrolClock clock;
    };
    std::vector<Walker> skeletons_;
    std::string error_;
};

// ---------------------------------------------------------------- measuring

struct Result {
    double meanUs = 0, p99Us = 0;
    long long turns = 0;
    double bytesPerWalker = 0;
};

// The growth of the heap from n walkers to 2n, on a floor made for 2n: what one more walker
// costs once the floor, the templates and the animations are there.
template <typename S>
double BytesPerWalker(int n) {
    S side(2 * n);
    side.Add(0, n);
    side.Frame();
    const double atN = Allocated();
    side.Add(n, n);
    side.Frame();
    return (Allocated() - atN) / n;
}

// The sides run in turn, a frame of each, so a machine shared with other work slows them
// alike instead of whichever happened to run during a busy spell.
void MeasureInTurn(std::array<Side*, 3> sides, std::array<Result*, 3> results) {
    for (int i = 0; i < WarmUp; ++i)
        for (Side* s : sides) s->Frame();
    std::array<std::vector<double>, 3> us;
    for (auto& u : us) u.reserve(Frames);
    for (int f = 0; f < Frames; ++f)
        for (std::size_t k = 0; k < sides.size(); ++k) {
            auto t0 = std::chrono::steady_clock::now();
            sides[k]->Frame();
            us[k].push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
    for (std::size_t k = 0; k < sides.size(); ++k) {
        double sum = 0;
        for (double u : us[k]) sum += u;
        results[k]->meanUs = sum / Frames;
        std::sort(us[k].begin(), us[k].end());
        results[k]->p99Us = us[k][static_cast<std::size_t>(Frames * 0.99)];
        results[k]->turns = sides[k]->Turns();
    }
}

void BM_PatrolStress(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bench_support::GameContent content;  // the skeleton's template
    EngineSettings settings;
    Result bare, trimmed, skeleton;
    for (auto _ : state) {
        {
            // Loads the template and its animations before anything is counted.
            SkeletonSide warm(1);
            warm.Add(0, 1);
            if (!warm.error().empty()) {
                state.SkipWithError(warm.error().c_str());
                return;
            }
        }
        bare.bytesPerWalker = BytesPerWalker<BareSide>(n);
        trimmed.bytesPerWalker = BytesPerWalker<TrimmedSide>(n);
        skeleton.bytesPerWalker = BytesPerWalker<SkeletonSide>(n);
        BareSide bareSide(n);
        TrimmedSide trimmedSide(n);
        SkeletonSide skeletonSide(n);
        bareSide.Add(0, n);
        trimmedSide.Add(0, n);
        skeletonSide.Add(0, n);
        MeasureInTurn({&bareSide, &trimmedSide, &skeletonSide}, {&bare, &trimmed, &skeleton});
    }
    const struct {
        const char* name;
        const Result& r;
    } rows[] = {{"bare", bare}, {"trimmed", trimmed}, {"skeleton", skeleton}};
    for (const auto& row : rows) {
        const std::string k = row.name;
        state.counters[k + "_mean_us"] = row.r.meanUs;
        state.counters[k + "_p99_us"] = row.r.p99Us;
        state.counters[k + "_turns"] = static_cast<double>(row.r.turns);
        state.counters[k + "_B_per_walker"] = row.r.bytesPerWalker;
        std::printf("N=%-4d %-8s turns %5lld | mean %8.1f us  p99 %8.1f us  p99/mean %.2f | x bare %.2f | %5.0f B per walker\n",
                    n, row.name, row.r.turns, row.r.meanUs, row.r.p99Us, row.r.p99Us / row.r.meanUs, row.r.meanUs / bare.meanUs,
                    row.r.bytesPerWalker);
    }
    state.counters["trimmed_ratio"] = trimmed.meanUs / bare.meanUs;
    state.counters["skeleton_ratio"] = skeleton.meanUs / bare.meanUs;
}
BENCHMARK(BM_PatrolStress)->Arg(50)->Arg(200)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
