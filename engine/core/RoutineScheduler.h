#pragma once
// Keeps the started routines of one world and resumes those whose wait is over.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;

class RoutineScheduler;

struct RoutineTask {
    std::uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    Routine root;
    Routine::Handle leaf;          // innermost routine, the one that is waiting
    Ref<Component> owner;          // the component it was started on
    GameObject* ownerObject = nullptr;  // valid while the task lives: the object's death stops it first
    WaitKind kind = WaitKind::None;
    std::int64_t dueTick = 0;
    std::uint64_t frameSet = 0;
    std::function<bool()> until;
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
};

class RoutineScheduler {
public:
    using Clock = std::function<void(std::int64_t& now, std::uint64_t& frame)>;

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now; keeps the routine if it waits.
    RoutineHandle Start(Component& owner, Routine routine);
    // Resumes every routine whose wait is over at (now, frame).
    void ResumeDue(std::int64_t now, std::uint64_t frame);

    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);
    void StopAllOf(const GameObject& object);
    void StopEverything();

    bool IsRunning(RoutineHandle handle) const;
    // Drops the records of ended routines; called by the world between passes.
    void Compact();
    std::size_t Count() const { return live_; }

    // Set by the world: the current tick and frame, read when a wait begins.
    std::int64_t now = 0;
    std::uint64_t frame = 0;

private:
    enum class Chain { Live, Cut, Gone };
    // Live: every owner in the chain is there; Cut: an awaited routine's owner went and the
    // task now resumes the routine that waited for it; Gone: the outermost owner went.
    Chain CheckOwners(RoutineTask& task);
    void Finish(RoutineTask& task);  // destroys the frames and unlinks the task
    void Resume(RoutineTask& task);
    void StopTask(RoutineTask& task);
    RoutineTask* FindTask(std::uint64_t id) const;

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    std::size_t live_ = 0;
    std::size_t dead_ = 0;
};

}  // namespace engine
