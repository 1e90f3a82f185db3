/*
 * Builds an enemy whose states count their starts, updates and exits in records that the enemy
 * itself owns, so the numbers outlive the state instances. MakeEnemy registers the state classes,
 * assembles body, agent and probes while waking is held back, and lets the test adjust fields
 * last. On waking, TestEnemy adds its records and, unless told not to, asks for FirstState. From
 * then on a test steers through the enemy and reads the records.
 */
#pragma once
// A small enemy with its own states for the enemy tests, and a room to put it in.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/WalkOnGroundState.h"
#include "support/TestWorld.h"

namespace enemy_test {

// Counts what the state machine does to it; what it does on update can be set per test.
struct ProbeStateData : game::EnemyStateData {
    // Runs after the update is counted, and may replace the running state or destroy the enemy.
    std::function<void(game::EnemyGameObject&)> onUpdate;
    // Read when a start is asked for, so setting it later leaves a running state alone.
    bool refuse = false;
    int starts = 0, updates = 0, exits = 0;
    static void Describe(engine::RecordBuilder<ProbeStateData>& b) { DescribeBase(b); }
};

class CountedState : public game::EnemyState {
public:
    bool CanExecuteState() override { return !Data()->refuse; }
    void OnStateStart() override { ++Data()->starts; }
    void OnStateUpdate() override {
        ++Data()->updates;
        // Stays the last statement: the callback may drop this very state, so no member is read
        // after it.
        if (Data()->onUpdate) Data()->onUpdate(*enemyGameObject.Get());
    }
    void OnStateExit() override { ++Data()->exits; }
    // The cast is unchecked: a CountedState must be started with a ProbeStateData record.
    ProbeStateData* Data() const { return static_cast<ProbeStateData*>(enemyStateData); }
};
class FirstState : public CountedState {};
class SecondState : public CountedState {};
// A state whose own routine reports the finish later, whatever state runs by then.
class SlowFinishState : public CountedState {
public:
    void OnStateStart() override {
        CountedState::OnStateStart();
        // The routine is started on the enemy, not on the state, so replacing the state does not
        // end it.
        enemyGameObject->StartRoutine(_Finish());
    }
    engine::Routine _Finish() {
        // Copied into the routine's own frame before the wait: two seconds later the state may be
        // gone, and reading its member then would go through a dead object.
        game::EnemyGameObject* enemy = enemyGameObject.Get();
        co_await engine::WaitForSeconds(2);
        enemy->StateFinishedSuccessfully();
    }
};
// Registered, but not as a behaviour.
struct NotAState {
    virtual ~NotAState() = default;
};
// Its name can be found in the registry, but its base is not EnemyState, which a lookup has to
// tell apart.
struct NotAStateImpl : NotAState {};

class TestEnemy : public game::EnemyGameObject {
public:
    // The value names are also the class names looked up in the registry. GhostState has a record
    // but no class, NullState has a null record, and Inactive gets no record.
    NIGHTSPIRE_NESTED_ENUM(TestEnemyState, int, Inactive = 0, FirstState = 1, SecondState = 2, SlowFinishState = 3,
                           GhostState = 4, NotAStateImpl = 5, NullState = 6)
    ProbeStateData first, second, slow, ghost, notState;
    int dies = 0, sleeps = 0, awakenings = 0;
    bool executeOnAwake = true;
    // Runs more than once in an enemy's life, so the same records are added again. They must be
    // added before ExecuteState, which needs the one for FirstState.
    void OnEnemyAwake() override {
        ++awakenings;
        AddStateData(TestEnemyState::FirstState, &first);
        AddStateData(TestEnemyState::SecondState, &second);
        AddStateData(TestEnemyState::SlowFinishState, &slow);
        AddStateData(TestEnemyState::GhostState, &ghost);
        AddStateData(TestEnemyState::NotAStateImpl, &notState);
        AddStateData(TestEnemyState::NullState, nullptr);
        if (executeOnAwake) ExecuteState(TestEnemyState::FirstState);
    }
    void OnEnemyUpdate() override {}
    void OnDie() override { ++dies; }
    void OnEnemySleep() override { ++sleeps; }
};
using S = TestEnemy::TestEnemyState;

inline void RegisterTestStates() {
    auto& r = engine::TypeRegistry::Global();
    // The registry is global and outlives a single test, so finding FirstState stands for the
    // whole set being there.
    if (r.Find("FirstState")) return;
    r.AddPlain<FirstState, game::EnemyState>();
    r.AddPlain<SecondState, game::EnemyState>();
    r.AddPlain<SlowFinishState, game::EnemyState>();
    r.AddPlain<NotAStateImpl, NotAState>();
}

// The position is the middle of the box: center y -0.5 with height 1 puts the top at 0. The layer
// stays Ground whatever the name.
inline engine::GameObject* Ground(testing_support::TestWorld& w, engine::Vector3 center, engine::Vector2 size,
                                  const char* name = "Ground") {
    engine::GameObject* g = w.Create(name, center);
    g->layer = engine::Layers::NameToLayer("Ground");
    g->AddComponent<engine::BoxCollider2D>()->size = size;
    return g;
}

inline game::LayerChecker* Probe(engine::GameObject* parent, const char* name, engine::Vector3 local,
                                 game::LayerCheckerType type, float angle, float distance,
                                 std::initializer_list<std::string_view> layers = {"Ground"}, engine::Vector2 size = {}) {
    engine::GameObject* go = parent->world().CreateGameObject(name, {}, {}, parent->transform());
    go->transform()->SetLocalPosition(local);
    auto* p = go->AddComponent<game::LayerChecker>();
    p->layerCheckerType = type;
    p->angle = angle;
    p->distance = distance;
    p->size = size;
    p->targetLayerMask = engine::LayerMask::GetMask(layers);
    return p;
}

// An enemy of class T with a 0.75 box body on its feet, an agent and the usual probes (edge
// rays ahead and behind, feet, wall rays, block boxes, ladder circles), fields set before it wakes.
template <typename T = TestEnemy>
T* MakeEnemy(testing_support::TestWorld& w, engine::Vector3 at, std::type_identity_t<std::function<void(T&)>> setUp = {}) {
    RegisterTestStates();
    // Held until the function returns, so OnEnemyAwake sees what setUp wrote, such as
    // executeOnAwake.
    engine::World::ConstructionScope scope(w.world());
    engine::GameObject* go = w.Create("Enemy", at);
    go->tag = "Enemy";
    go->layer = engine::Layers::NameToLayer("Enemy");
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->freezeRotation = true;
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size = {0.75f, 0.75f};
    box->offset = {0, 0.375f};
    box->friction = 0;
    go->AddComponent<game::EnemyAgentPlatformer2D>();
    T* e = go->AddComponent<T>();
    using game::LayerCheckerType;
    // 0.45 lies just outside the body's half width of 0.375; the ray ends 0.375 below the feet.
    e->groundCheckerB = Probe(go, "EdgeFront", {0.45f, 0.375f}, LayerCheckerType::Ray, 270, 0.75f);
    e->groundCheckerA = Probe(go, "EdgeBack", {-0.45f, 0.375f}, LayerCheckerType::Ray, 270, 0.75f);
    e->footCheckerA = Probe(go, "FootA", {-0.3f, 0.05f}, LayerCheckerType::Ray, 270, 0.15f);
    e->footCheckerB = Probe(go, "FootB", {0.3f, 0.05f}, LayerCheckerType::Ray, 270, 0.15f);
    e->wallCheckerB = Probe(go, "WallFront", {0, 0.375f}, LayerCheckerType::Ray, 0, 0.5f);
    e->wallCheckerA = Probe(go, "WallBack", {0, 0.375f}, LayerCheckerType::Ray, 180, 0.5f);
    e->blockCheckerB = Probe(go, "BlockFront", {0.5f, 0.375f}, LayerCheckerType::Square, 0, 0, {"Ground"}, {0.2f, 0.5f});
    e->blockCheckerA = Probe(go, "BlockBack", {-0.5f, 0.375f}, LayerCheckerType::Square, 0, 0, {"Ground"}, {0.2f, 0.5f});
    e->ladderCheckerUp = Probe(go, "LadderUp", {0, 0.7f}, LayerCheckerType::Circle, 0, 0.2f, {"Ladder"});
    e->ladderCheckerDown = Probe(go, "LadderDown", {0, 0.05f}, LayerCheckerType::Circle, 0, 0.2f, {"Ladder"});
    // Comes after the probes are assigned, so a test can move or replace them.
    if (setUp) setUp(*e);
    return e;
}

}  // namespace enemy_test
