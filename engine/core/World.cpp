/*
 * Runs one world: it owns the game objects, drives them through each frame, and frees objects and
 * changes scenes at the frame's end. RunFrame fixes the order of the phases. Destruction has two
 * steps: Destroy marks and queues, and EndOfFrame later calls DestroyNow, so pointers stay usable
 * for the rest of the frame. A scene can also be built a few objects per frame inside ahead_,
 * apart from the world's lists, until LoadScene takes it over. Freed objects leave null slots in
 * objects_ until CompactObjects runs, so loops over that list must expect null.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>

#include "engine/core/Log.h"

namespace engine {

namespace {
World* g_current = nullptr;
constexpr int MaxFixedStepsPerFrame = 8;   // a long stall is not made up for all at once
constexpr int MaxDestroyRounds = 64;       // OnDestroy hooks that destroy more, bounded
}  // namespace

// A scene being made ahead of its load. Its roots point at a stand-in scene until the load
// hands them to the scene it makes.
struct World::SceneAhead {
    std::string name;
    Scene standIn{"", -1};
    std::future<std::shared_ptr<const void>> preparing;
    std::shared_ptr<const void> prepared;
    SceneSteps steps;
    bool started = false;
    bool done = false;
    bool ok = false;
    std::vector<std::unique_ptr<GameObject>> objects;  // in the order they were made
    std::vector<Ref<Object>> destroyed;  // what the build destroyed, done again when it lands
    ~SceneAhead() {
        steps = SceneSteps();  // the build's own state refers to the objects: it goes first
        // Never woken nor registered: freed as they are, children before their parents.
        while (!objects.empty()) objects.pop_back();
        // Valid only while the worker's result has not been fetched, since get() empties the
        // future.
        if (preparing.valid()) preparing.wait();
    }
};

World::World(WorldSettings settings) : settings_(settings) {
    // Worlds nest: the newest becomes current, and its destructor gives the place back to the one
    // before.
    previousCurrent_ = g_current;
    g_current = this;
    scenes_.Create("Untitled");
}

World::~World() {
    // From here on Destroy ignores requests, so hooks run by the teardown cannot queue more work.
    tearingDown_ = true;
    ahead_.reset();
    routines_.StopEverything();
    // The size is read again each round, so objects created by a hook during teardown are reached
    // too. Only roots are destroyed directly; their children go with them, leaving null slots
    // behind.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && !go->transform()->parent()) DestroyNow(*go);
    }
    objects_.clear();
    // Systems go after the objects, because DestroyNow reports each destroyed object to them.
    systems_.clear();
    ownedSystems_.clear();
    // If another world has become current meanwhile, it keeps its place.
    if (g_current == this) g_current = previousCurrent_;
}

World& World::Current() { return *g_current; }
World* World::CurrentOrNull() { return g_current; }

World::CurrentScope::CurrentScope(World& w) : previous_(g_current) { g_current = &w; }
World::CurrentScope::~CurrentScope() { g_current = previous_; }

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(std::string name, Vector3 position, Vector3 eulerDegrees, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* go = owned.get();
    if (buildingAhead_) {
        // Kept apart: it joins the world's lists, index and hooks when its load lands.
        go->scene_ = &ahead_->standIn;
        go->prepared_ = true;
        go->underConstruction_ = true;
        ahead_->objects.push_back(std::move(owned));
    } else {
        go->scene_ = scenes_.active();
        // Inside a ConstructionScope the object is only listed; it is woken when the outermost
        // scope closes.
        go->underConstruction_ = constructionDepth_ > 0;
        if (go->underConstruction_) constructing_.push_back(go);
        Adopt(std::move(owned));
    }
    // Parented before it is posed, so position and angles are taken in world space even under a
    // parent. The local scale stays as it is.
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(Quaternion::Euler(eulerDegrees));
    // The starting pose is no move; a flag left set would make the physics layer teleport the
    // body.
    go->transform()->hasChanged = false;
    Transform* p = go->transform()->parent();
    // A child made under an inactive parent starts out inactive.
    go->activeInHierarchy_ = !p || p->gameObject()->activeInHierarchy();
    if (!go->prepared_) Reindex(*go);
    return go;
}

void World::Adopt(std::unique_ptr<GameObject> go) {
    // Lets FreeObject find the slot without a search; CompactObjects must renumber it whenever
    // slots shift.
    go->worldIndex_ = objects_.size();
    objects_.push_back(std::move(go));
}

World::ConstructionScope::ConstructionScope(World& w) : world_(w) { ++world_.constructionDepth_; }

World::ConstructionScope::~ConstructionScope() {
    // With two nested scopes, closing the inner one brings the depth from 2 to 1 and wakes
    // nothing.
    if (--world_.constructionDepth_ > 0) return;
    // Taken out first, because an Awake below may open a scope of its own and fill constructing_
    // again.
    std::vector<GameObject*> made = std::move(world_.constructing_);
    world_.constructing_.clear();
    // Cleared for the whole batch before the first Awake, so no hook meets a sibling still marked
    // as under construction.
    for (GameObject* go : made) go->underConstruction_ = false;
    for (GameObject* go : made) {
        if (go->activeInHierarchy() && !go->IsDestroying()) world_.Wake(*go);
    }
}

void World::Wake(GameObject& go) {
    // Walked by index, because Awake may add components and move the vector's storage; those added
    // are reached in the same pass.
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (c->IsDestroying()) continue;
        if (!c->awoken_) {
            if (!go.activeInHierarchy_) break;  // an earlier Awake turned the object off
            c->awoken_ = true;
            c->Awake();
        }
        c->RefreshActive();
    }
}

bool World::IsMadeAhead(const Object& object) const {
    if (auto* go = dynamic_cast<const GameObject*>(&object)) return go->prepared_;
    if (auto* c = dynamic_cast<const Component*>(&object)) return c->gameObject()->prepared_;
    return false;
}

void World::Destroy(Object* object, float delaySeconds) {
    // An object already marked is skipped, so repeated immediate requests queue it once.
    if (!object || object->IsDestroying() || tearingDown_) return;
    if (ahead_ && IsMadeAhead(*object)) {
        // The build dropping a broken entry: asked again when the scene lands, as it would be
        // had the scene been built in that frame.
        ahead_->destroyed.push_back(Ref<Object>(object));
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying the transform of '", static_cast<Transform*>(object)->name(),
                   "' is not permitted; destroy its game object instead");
        return;
    }
    // With a delay the object is not marked and lives on until its tick: 0.5 s is due 30,000,000
    // ticks from now.
    std::int64_t due = clock_.ticks() + (delaySeconds > 0 ? SecondsToTicks(delaySeconds) : 0);
    if (delaySeconds <= 0) {
        // Gone for searches at once; freed at the end of the frame.
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            // The whole tree is marked, so children leave the index together with their parent,
            // but only the object asked for is queued.
            std::vector<GameObject*> stack{go};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                g->destroying_ = true;
                Reindex(*g);
                for (Transform* c : g->transform()->children()) stack.push_back(c->gameObject());
            }
        } else {
            object->destroying_ = true;
            if (auto* c = dynamic_cast<Component*>(object)) Reindex(*c);
        }
    }
    destroyQueue_.Add(object, due);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The scene is set on the root, so asking for a child keeps its whole tree.
    object->transform()->root()->gameObject()->scene_ = scenes_.persistent();
}

GameObject* World::Find(const std::string& name) const {
    for (Transform* t : ObjectsOfType<Transform>())
        if (t->gameObject()->name == name) return t->gameObject();
    return nullptr;
}

// Tears down a tree in passes, each finished for all objects before the next: stop routines,
// OnDisable, OnDestroy, tell the systems, free. Thus a hook can still reach the other objects of
// its tree, as none of them is freed until the last pass.
void World::DestroyNow(GameObject& root) {
    std::vector<GameObject*> tree;  // pre-order: parents before children
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroying_ = true;
        Reindex(*g);
        tree.push_back(g);
        const auto& kids = g->transform()->children();
        // Pushed in reverse so that siblings pop in their own order: for children A and B, B is
        // pushed first and A comes out first.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (GameObject* g : tree) routines_.StopAllOf(*g);
    for (GameObject* g : tree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->activeAndEnabled_) {
                // The flag falls before the hook, so OnDisable already sees the component as
                // inactive.
                c->activeAndEnabled_ = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* g : tree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            // OnDestroy pairs with Awake: a component that never woke does not get it.
            if (c->awoken_ && c != g->transform()) c->OnDestroy();
        }
    }
    for (GameObject* g : tree) routines_.StopAllOf(*g);  // anything OnDestroy may have started
    for (GameObject* g : tree)
        ForEachSystem([g](EngineSystem& s) { s.OnObjectDestroyed(*g); });
    // Only the link to a parent outside the tree needs cutting; the links inside it end with the
    // objects.
    if (Transform* p = root.transform()->parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), root.transform()), sib.end());
        root.transform()->parent_ = nullptr;
    }
    // The reverse of pre-order frees children before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) FreeObject(**it);
}

void World::DestroyComponentNow(Component& c) {
    c.destroying_ = true;
    if (c.activeAndEnabled_) {
        c.activeAndEnabled_ = false;
        c.OnDisable();
    }
    routines_.StopAllOf(c);
    if (c.awoken_) c.OnDestroy();
    // Done a second time for routines that OnDestroy may have started.
    routines_.StopAllOf(c);
    hooks_.Unregister(c);
    Reindex(c);
    // Comes last, because the game object owns the component and c must not be used afterwards.
    c.gameObject()->RemoveComponent(c);
}

void World::FreeObject(GameObject& go) {
    for (auto& c : go.components_) {
        hooks_.Unregister(*c);
        index_.Place(*c, false, false);
    }
    std::size_t index = go.worldIndex_;
    // The slot is emptied, not erased, so the indices of other objects and any loop in progress
    // stay valid until CompactObjects.
    objects_[index].reset();
    ++deadObjects_;
}

void World::CompactObjects() {
    if (deadObjects_ == 0) return;
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    // Survivors keep their order: slots A, null, C become A, C, and C's index goes from 2 to 1.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
    deadObjects_ = 0;
}

// ---------------------------------------------------------------- hooks

void World::BuildIndex(std::uint32_t serial, ComponentIndex::Caster cast) const {
    // Hands the index a walk over the components of the objects in objects_; those of a scene
    // still being built ahead are not in that list and stay unseen.
    index_.Build(serial, cast, [this](auto&& visit) {
        for (const auto& go : objects_)
            if (go)
                for (const auto& c : go->components_) visit(*c);
    });
}

void World::Reindex(Component& c) {
    const GameObject& go = *c.gameObject();
    // A component counts as present only while neither it nor its object is being destroyed;
    // whether its object is active is passed on separately.
    index_.Place(c, !c.IsDestroying() && !go.IsDestroying(), go.activeInHierarchy());
}

void World::Reindex(GameObject& go) {
    for (const auto& c : go.components_) Reindex(*c);
}

void World::QueueStart(Component& c) {
    // Keeps a component from standing in the queue twice when it is turned off and on before its
    // Start.
    if (c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(Ref<Component>(&c));
}

void World::RunStarts() {
    // Taken whole before the loop, so a component queued by a Start waits for the next frame's
    // run.
    std::vector<Ref<Component>> queue = std::move(startQueue_);
    startQueue_.clear();
    for (const Ref<Component>& ref : queue) {
        // Null when the component was freed while it waited.
        Component* c = ref.Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->activeAndEnabled_) continue;  // queued again when next enabled
        c->started_ = true;
        c->Start();
    }
}

// ---------------------------------------------------------------- scenes

std::vector<GameObject*> World::RootObjects(const Scene* scene) const {
    std::vector<GameObject*> out;
    if (ahead_ && scene == &ahead_->standIn) {  // the build looking up its own objects
        for (const auto& go : ahead_->objects)
            if (!go->transform()->parent()) out.push_back(go.get());
        return out;
    }
    for (const auto& go : objects_)
        if (go && !go->transform()->parent() && go->scene_ == scene) out.push_back(go.get());
    return out;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    // A scene already being made ahead needs no second worker; LoadScene finishes whatever is left
    // of it.
    const bool madeAhead = ahead_ && ahead_->name == name;
    return scenes_.Request(name, clock_.frameCount(), !madeAhead);
}

void World::PrepareScene(const std::string& name) {
    // Asking again for the same scene keeps the work done so far. Another name drops it, which
    // waits for its worker if the result was not fetched yet.
    if (ahead_ && ahead_->name == name) return;
    ahead_.reset();
    ISceneSource* source = scenes_.source();
    if (!source || !source->HasScene(name)) return;  // the load itself reports it
    ahead_ = std::make_unique<SceneAhead>();
    ahead_->name = name;
    ahead_->preparing = std::async(std::launch::async, source->PrepareTask(name));
}

const std::string& World::preparingScene() const {
    static const std::string none;
    return ahead_ ? ahead_->name : none;
}
std::size_t World::preparedObjectCount() const { return ahead_ ? ahead_->objects.size() : 0; }
bool World::scenePrepared() const { return ahead_ && ahead_->done; }

std::vector<const GameObject*> World::PreparedObjects() const {
    std::vector<const GameObject*> out;
    if (ahead_ && ahead_->done)
        for (const auto& go : ahead_->objects) out.push_back(go.get());
    return out;
}

// Advances the build made ahead. With toEnd false it returns while the worker is busy, then steps
// until this call has made sceneBuildBudget_ objects; with toEnd it blocks on the worker and
// builds everything. The budget is checked between steps, so it can be passed: with a budget of 10
// and 9 made, a step that makes 5 ends the call at 14.
void World::BuildAhead(bool toEnd) {
    SceneAhead* a = ahead_.get();
    ISceneSource* source = scenes_.source();
    if (!a || a->done || !source) return;
    if (!a->started) {
        if (a->preparing.valid()) {
            if (!toEnd && a->preparing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            a->prepared = a->preparing.get();
        }
        a->steps = source->BuildSteps(*this, a->standIn, a->name, a->prepared);
        a->started = true;
    }
    const std::size_t before = a->objects.size();
    // While this is set, CreateGameObject puts its objects into ahead_ instead of the world's
    // lists.
    buildingAhead_ = true;
    ++constructionDepth_;  // nested construction scopes of the build wake nothing
    try {
        while (!a->steps.done() && (toEnd || a->objects.size() - before < static_cast<std::size_t>(sceneBuildBudget_)))
            a->steps.Step();
    } catch (...) {
        // Step rethrows what the build threw. The depth and the flag are restored first, or later
        // objects would go on landing in ahead_ and no scope would wake anything.
        --constructionDepth_;
        buildingAhead_ = false;
        throw;
    }
    --constructionDepth_;
    buildingAhead_ = false;
    if (a->steps.done()) {
        // Read before steps is cleared, because the result lives in the coroutine's frame.
        a->ok = a->steps.ok();
        a->done = true;
        a->steps = SceneSteps();
        a->prepared.reset();
    }
}

// Moves the objects made ahead into the world as the content of the given scene. The build must be
// complete, and the caller must hold a ConstructionScope, since its end is what wakes the objects
// listed here.
bool World::TakeSceneAhead(Scene& scene) {
    // With ahead_ empty, the Destroy calls at the end take the normal path instead of being
    // recorded again.
    std::unique_ptr<SceneAhead> a = std::move(ahead_);
    // Every object and component made, in the order made: numbered, registered for their
    // hooks and put in the index in that order, as a build in this frame would have.
    std::vector<Object*> made;
    for (const auto& go : a->objects) {
        made.push_back(go.get());
        for (const auto& c : go->components_) made.push_back(c.get());
    }
    // Walking object by object is not yet the order of making: a component added to the first
    // object after the second was made belongs behind the second. Sorting by the old ids restores
    // that order before new ones are given.
    std::sort(made.begin(), made.end(),
              [](const Object* x, const Object* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    for (Object* o : made) o->RenewInstanceId();
    for (auto& owned : a->objects) {
        GameObject* go = owned.get();
        go->prepared_ = false;
        if (!go->transform()->parent()) go->scene_ = &scene;
        constructing_.push_back(go);  // woken with the scene, in the order made
        Adopt(std::move(owned));
    }
    // Only emptied owners are left in it; the pointers in made stay good, as ownership moved but
    // the objects did not.
    a->objects.clear();
    for (Object* o : made) {
        auto* c = static_cast<Component*>(dynamic_cast<Component*>(o));
        if (!c) continue;
        if (c != c->gameObject()->transform()) hooks_.Register(*c);
        Reindex(*c);
    }
    // Repeated now that the objects belong to the world, so they are marked and queued like any
    // others.
    for (const Ref<Object>& ref : a->destroyed)
        if (Object* o = ref.Get()) Destroy(o);
    return a->ok;
}

void World::LoadScene(AsyncOperation& op, const std::shared_ptr<const void>& prepared) {
    const bool madeAhead = ahead_ && ahead_->name == op.sceneName;
    if (!madeAhead) ahead_.reset();  // another scene comes: what was made ahead is not wanted
    ISceneSource* source = scenes_.source();
    // Checked before anything is destroyed, so an unknown name leaves the present scenes standing.
    if (!source || !source->HasScene(op.sceneName)) {
        Log::Error("Scene '", op.sceneName, "' couldn't be loaded: there is no such scene");
        op.Finish(false);
        return;
    }
    if (madeAhead) BuildAhead(true);  // whatever the frames before could not make
    for (Scene* s : scenes_.Loaded()) {
        if (s->persistent()) continue;
        for (GameObject* go : RootObjects(s))
            if (objects_[go->worldIndex_]) DestroyNow(*go);
    }
    // ClearLoaded does not touch the active pointer, so Create must follow to set a new one.
    scenes_.ClearLoaded();
    Scene* scene = scenes_.Create(op.sceneName);
    bool ok = false;
    {
        // The scope closes before Finish, so the new objects have been woken by the time the
        // operation reports done.
        ConstructionScope scope(*this);
        ok = madeAhead ? TakeSceneAhead(*scene) : source->Build(*this, *scene, op.sceneName, prepared);
    }
    op.Finish(ok);
}

// ---------------------------------------------------------------- the frame

void World::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void World::RunFixedSteps() {
    clock_.RunFixedSteps(MaxFixedStepsPerFrame, [this] {
        // Within each step the hooks come first, so the systems' step works on what FixedUpdate
        // has changed.
        hooks_.Run(FrameHooks::FixedUpdate);
        ForEachSystem([this](EngineSystem& s) { s.FixedStep(clock_.stepSeconds()); });
    });
}

void World::EndOfFrame() {
    // Hooks run here may destroy more objects. Those already due are handled in a further round of
    // the same frame; once the rounds are used up, the rest stay queued for the next one.
    for (int round = 0; round < MaxDestroyRounds && !destroyQueue_.empty(); ++round) {
        std::vector<Ref<Object>> due = destroyQueue_.TakeDue(clock_.ticks());
        if (due.empty()) break;
        for (const Ref<Object>& ref : due) {
            Object* o = ref.Get();
            // Already gone, for instance freed along with its parent earlier in this round.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(*c);
            }
        }
    }
    BuildAhead(false);
    std::shared_ptr<const void> prepared;
    if (std::shared_ptr<AsyncOperation> load = scenes_.TakeDue(clock_.frameCount(), &prepared, settings_.fixedTimeStep))
        LoadScene(*load, prepared);
    // Compacting waits until destruction and loading are over, as both rely on stable slots.
    CompactObjects();
    hooks_.Compact();
    index_.Compact();
    routines_.Compact();
}

void World::Frame() {
    // Headless and tests: exactly 1/60 s (or its share at a slower speed), so the same inputs
    // and seed give the same run.
    RunFrame(clock_.stepTicks(), clock_.stepSeconds());
}

void World::SetGameSpeed(double share) {
    speed_ = std::clamp(share, 0.1, 1.0);
    // Whole ticks: at the speeds offered (tenths) a step is an exact number of them.
    auto ticks = static_cast<std::int64_t>(std::llround(static_cast<double>(TicksPerFixedStep) * speed_));
    // At a speed of 0.5 the step is 500,000 ticks, or 1/120 s; a share below 0.1 or above 1 was
    // clamped above.
    clock_.SetStep(ticks, static_cast<float>(TicksToSeconds(ticks)));
}

void World::Frame(double measuredSeconds) {
    if (settings_.fixedTimeStep) {
        Frame();
        return;
    }
    // The stall limit applies before the speed: with a limit of 0.1 s, a frame of 2 s at speed 0.5
    // advances the game by 0.05 s.
    double dt = std::clamp(measuredSeconds, 0.0, settings_.maxFrameSeconds) * speed_;
    RunFrame(SecondsToTicks(dt), static_cast<float>(dt));
}

void World::RunFrame(std::int64_t frameTicks, float dt) {
    clock_.Advance(frameTicks, dt);
    // Set before any hook runs, because a routine started in this frame measures its wait from
    // these values.
    routines_.now = clock_.ticks();
    routines_.frame = clock_.frameCount();
    ForEachSystem([](EngineSystem& s) { s.ReadInput(); });  // 1. input
    RunFixedSteps();                                   // 2. physics
    // Placed after physics and before Update, so a component enabled by a FixedUpdate hook can
    // still get its Start ahead of this frame's Update.
    RunStarts();                                       // 3. Start
    hooks_.Run(FrameHooks::Update);                    // 4. Update
    routines_.ResumeDue(clock_.ticks(), clock_.frameCount());  // 5. routines
    hooks_.Run(FrameHooks::LateUpdate);                // 6. LateUpdate
    EndOfFrame();                                      // 7. destruction, scene loads
    ForEachSystem([](EngineSystem& s) { s.Render(); });     // 8. render
}

}  // namespace engine
