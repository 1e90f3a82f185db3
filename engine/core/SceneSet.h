#pragma once
// The scenes a world has loaded: the active one, the others, the persistent scene of objects
// kept across changes, and the scene load waiting for its frame.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneSteps.h"

namespace engine {

class World;

// Fills a freshly made scene from wherever scenes come from (scene files, a test).
class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    virtual bool HasScene(const std::string& name) = 0;
    // False when the scene could not be built whole; errors are logged by the source.
    virtual bool Populate(World& world, Scene& scene, const std::string& name) = 0;

    // The part of a load that needs no world (reading and parsing its files), run on a worker
    // thread while frames go on; it must touch nothing the main thread uses. What it returns
    // is handed to Build on the main thread, where the objects are made. By default nothing
    // is prepared and Build is Populate.
    virtual std::shared_ptr<const void> Prepare(const std::string& /*name*/) { return nullptr; }
    // Prepare as the task the worker runs. A source whose preparation needs nothing of the
    // source itself answers a task that does not point back at it, so the worker is safe even
    // when its owner's scope ends before the world's (and so before the worker is joined).
    virtual std::function<std::shared_ptr<const void>()> PrepareTask(const std::string& name) {
        return [this, name] { return Prepare(name); };
    }
    virtual bool Build(World& world, Scene& scene, const std::string& name,
                       const std::shared_ptr<const void>& /*prepared*/) {
        return Populate(world, scene, name);
    }
    // Build in pieces, for a scene made a few objects a frame ahead of its load. A source
    // that cannot cut its build makes it all in one piece.
    virtual SceneSteps BuildSteps(World& world, Scene& scene, std::string name, std::shared_ptr<const void> prepared);
};

struct AsyncOperation {
    std::string sceneName;
    bool isDone = false;
    bool succeeded = false;
    bool superseded = false;  // a later request replaced it before it was carried out
    float progress = 0;
    void Finish(bool ok) {
        succeeded = ok;
        isDone = true;
        progress = 1;
    }
};

class SceneSet {
public:
    SceneSet();
    Scene* active() const { return active_; }
    Scene* persistent() const { return persistent_.get(); }
    // Every loaded scene, the persistent one last.
    std::vector<Scene*> Loaded() const;
    // Makes an empty scene and makes it the active one (the others stay loaded).
    Scene* Create(const std::string& name);
    // Forgets every scene but the persistent one (their objects are gone by then).
    void ClearLoaded() { scenes_.clear(); }

    ISceneSource* source() const { return source_; }
    void SetSource(ISceneSource* source) { source_ = source; }

    ~SceneSet();
    // A load asked for on `frame`; the later request wins, the earlier one reports done
    // (superseded). The source's preparation starts at once on a worker thread.
    // `prepare` false: the scene was prepared already (made ahead), no worker is started.
    std::shared_ptr<AsyncOperation> Request(const std::string& name, std::uint64_t frame, bool prepare = true);
    // The load to carry out at the end of `frame`, if one is due: asked for on an earlier
    // frame, and its preparation finished. `prepared` receives what the worker made. With
    // `waitForPreparation` (fixed-step runs, which must land a load on the same frame every
    // time) a due load waits for its worker instead of going to a later frame.
    std::shared_ptr<AsyncOperation> TakeDue(std::uint64_t frame, std::shared_ptr<const void>* prepared,
                                            bool waitForPreparation);

private:
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    int nextHandle_ = 1;
    ISceneSource* source_ = nullptr;
    std::shared_ptr<AsyncOperation> pending_;
    std::uint64_t pendingFrame_ = 0;
    std::future<std::shared_ptr<const void>> preparing_;
    // Preparations of overtaken loads, let finish on their own so no frame waits for them.
    std::vector<std::future<std::shared_ptr<const void>>> abandoned_;
};

}  // namespace engine
