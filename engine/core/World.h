#pragma once
// The world: every loaded scene, its objects, the frame loop, game time and routines.
//
// One frame, always in this order:
//   1. input             EngineSystem::ReadInput
//   2. physics           for each 1/60 s step due: FixedUpdate hooks, EngineSystem::FixedStep
//                        (the physics step and its contact events)
//   3. Start             of components enabled since the last frame
//   4. Update            of every active component
//   5. routines          whose wait is over, resumed
//   6. LateUpdate
//   7. end of frame      deferred destruction, then scene-load progress
//   8. render            EngineSystem::Render
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentIndex.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSet.h"
#include "engine/core/Time.h"

namespace engine {

// A module that takes part in the frame (physics, input, render, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void ReadInput() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Render() {}
    // Told just before an object is freed, so the module can drop what it keeps for it.
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
};

// Waits until a scene load is done: `co_await WaitForOperation(op);`.
struct WaitForOperation {
    std::shared_ptr<AsyncOperation> operation;
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    bool await_ready() const { return !operation || operation->isDone; }
    void await_suspend(Routine::Handle h) {
        std::shared_ptr<AsyncOperation> op = operation;
        auto done = [op] { return op->isDone; };
        WaitUntil(done).await_suspend(h);
    }
    void await_resume() const noexcept {}
};

struct WorldSettings {
    // Headless runs and tests step a fixed 1/60 s; the windowed app passes measured times.
    bool fixedTimeStep = true;
    // Longest frame the game is allowed to see (a stall counts as this much).
    double maxFrameSeconds = 0.1;
};

class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the game code is running in (the latest one made that still lives).
    static World& Current();
    static World* CurrentOrNull();
    // Makes a world the current one until the scope ends, for a tool that runs several
    // worlds in turn (a benchmark comparing scenes frame by frame).
    class CurrentScope {
    public:
        explicit CurrentScope(World& w);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

    private:
        World* previous_;
    };

    // ---- objects
    GameObject* CreateGameObject(std::string name, Vector3 position = {}, Vector3 eulerDegrees = {},
                                 Transform* parent = nullptr);
    // Objects made inside a scope wake (Awake, OnEnable) together when the outermost scope
    // ends, after their fields are set, in the order they were made.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& w);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& world_;
    };
    // Destroys a game object (with its children) or a component at the end of this frame,
    // or after the delay.
    void Destroy(Object* object, float delaySeconds = 0);
    void DontDestroyOnLoad(GameObject* object);

    // Live components across loaded scenes, from a live index: a find costs what it returns.
    // Objects not active in the hierarchy and objects being destroyed are skipped unless
    // includeInactive; components being destroyed always are. Order: creation order, except
    // that an object switched back on comes last.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const ComponentIndex::Entry& e : IndexList<T>(includeInactive))
            if (e.component) return static_cast<T*>(e.cast);
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (T* t : ObjectsOfType<T>(includeInactive)) out.push_back(t);
        return out;
    }
    // The same without a copy: walk it within the frame. Components that join while it is
    // walked are not visited; those that leave are skipped.
    template <typename T>
    ComponentIndex::View<T> ObjectsOfType(bool includeInactive = false) const {
        return ComponentIndex::View<T>(IndexList<T>(includeInactive));
    }
    // An active object by name.
    GameObject* Find(const std::string& name) const;
    std::size_t ObjectCount() const { return objects_.size() - deadObjects_; }

    // ---- scenes
    Scene* activeScene() const { return scenes_.active(); }
    Scene* persistentScene() const { return scenes_.persistent(); }
    std::vector<Scene*> loadedScenes() const { return scenes_.Loaded(); }
    // Makes an empty scene and makes it the active one (the others stay loaded).
    Scene* CreateScene(const std::string& name) { return scenes_.Create(name); }
    void SetSceneSource(ISceneSource* source) { scenes_.SetSource(source); }
    // Replaces every loaded scene but the persistent one at the end of a later frame, once the
    // scene source has read and parsed the scene on a worker thread (frames go on meanwhile;
    // a fixed-step world waits for the worker on the load's frame, so runs replay alike);
    // the objects are made on this thread. The operation reports when it is done.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // The scene source knows a scene of that name.
    bool HasScene(const std::string& name) const {
        return scenes_.source() && scenes_.source()->HasScene(name);
    }
    std::vector<GameObject*> RootObjects(const Scene* scene) const;

    // ---- the frame
    void Frame();                          // a fixed 1/60 s frame
    void Frame(double measuredSeconds);    // a frame of measured length (windowed app)
    void StepFrames(int n) { for (int i = 0; i < n; ++i) Frame(); }
    void AddSystem(EngineSystem* system) { systems_.push_back(system); }
    void RemoveSystem(EngineSystem* system);
    // A module this world owns and finds by type (the physics world, the input state...).
    // Owned modules outlive every object of the world.
    template <typename T>
    T* GetModule() const {
        for (const auto& m : ownedSystems_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }
    template <typename T, typename... Args>
    T& AddModule(Args&&... args) {
        auto m = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *m;
        ownedSystems_.push_back(std::move(m));
        systems_.push_back(&ref);
        return ref;
    }

    // ---- state of the run
    // What lives beyond one scene but belongs to this run (counters, a service's session, a
    // cache): made on first use, freed with the world, so a new world starts afresh and two
    // worlds never share it. T is default-constructible.
    template <typename T>
    T& Local() {
        std::shared_ptr<void>& slot = locals_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // ---- time
    std::int64_t ticks() const { return clock_.ticks(); }
    std::uint64_t frameCount() const { return clock_.frameCount(); }
    float deltaTime() const { return clock_.deltaTime(); }
    float time() const { return clock_.time(); }
    float fixedDeltaTime() const { return clock_.stepSeconds(); }
    // The share of real time the game runs at (1: full speed, 0.6: 60 %): each frame, and
    // each physics step, advances that share of its time.
    void SetGameSpeed(double share);
    double gameSpeed() const { return speed_; }

    RoutineScheduler& routines() { return routines_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    template <typename T>
    const std::vector<ComponentIndex::Entry>& IndexList(bool includeInactive) const {
        const std::uint32_t serial = ComponentIndex::SerialOf<T>();
        if (!index_.IsBuilt(serial)) BuildIndex(serial, &ComponentIndex::CastTo<T>);
        return index_.List(serial, includeInactive ? ComponentIndex::All : ComponentIndex::Active);
    }
    void BuildIndex(std::uint32_t serial, ComponentIndex::Caster cast) const;
    // Puts the object's components (or one component) where their state says in the index.
    void Reindex(GameObject& go);
    void Reindex(Component& c);
    void Adopt(std::unique_ptr<GameObject> go);
    void Wake(GameObject& go);  // Awake + OnEnable of each component, as the object allows
    void QueueStart(Component& c);
    void RunStarts();
    void RunFixedSteps();
    void EndOfFrame();
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void FreeObject(GameObject& go);
    void CompactObjects();
    void LoadScene(AsyncOperation& op, const std::shared_ptr<const void>& prepared);
    // Modules added during the pass (the first sprite made inside a contact adds the render
    // list) take part from the next one.
    template <typename F>
    void ForEachSystem(F&& f) {
        const std::size_t n = systems_.size();
        for (std::size_t i = 0; i < n && i < systems_.size(); ++i) f(*systems_[i]);
    }
    void RunFrame(std::int64_t frameTicks, float dt);

    WorldSettings settings_;
    World* previousCurrent_ = nullptr;
    // Declared first, so freed last: objects going away may still read it.
    std::unordered_map<std::type_index, std::shared_ptr<void>> locals_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t deadObjects_ = 0;
    SceneSet scenes_;

    FrameHooks hooks_;
    mutable ComponentIndex index_;
    std::vector<Ref<Component>> startQueue_;

    DestroyQueue destroyQueue_;
    std::vector<GameObject*> constructing_;
    int constructionDepth_ = 0;

    std::vector<EngineSystem*> systems_;
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;  // declared before routines_: freed after the objects
    RoutineScheduler routines_;

    GameClock clock_;
    double speed_ = 1;
    bool tearingDown_ = false;
};

// Shorthands for game code, acting on the current world.
inline void Destroy(Object* object, float delaySeconds = 0) { World::Current().Destroy(object, delaySeconds); }
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
