#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// A routine awaited across objects ends when its own object is gone or inactive.
bool OwnerGone(Routine::Handle h) {
    const Ref<Component>& owner = h.promise().owner;
    if (!owner.WasSet()) return false;
    Component* c = owner.Get();
    return !c || c->IsDestroying() || !c->gameObject()->activeInHierarchy() || c->gameObject()->IsDestroying();
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (routine.Done()) return {};
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* t = task.get();
    t->id = nextId_++;
    t->scheduler = this;
    t->owner = &owner;
    t->ownerObject = owner.gameObject();
    t->root = std::move(routine);
    t->leaf = t->root.handle();
    t->leaf.promise().task = t;
    t->ownerObject->routineCount_++;
    tasks_.push_back(std::move(task));
    ++live_;
    RoutineHandle handle{t->id};
    Resume(*t);
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& t) {
    t.running = true;
    t.kind = WaitKind::None;
    t.until = nullptr;  // what the last wait captured goes with it
    t.leaf.resume();
    t.running = false;
    if (t.root.Done() || t.stopRequested) Finish(t);
}

void RoutineScheduler::Finish(RoutineTask& t) {
    if (t.dead) return;
    t.dead = true;
    t.until = nullptr;
    t.root = Routine();  // destroys the frame and, through its locals, the awaited ones
    t.leaf = {};
    t.ownerObject->routineCount_--;
    t.ownerObject = nullptr;
    --live_;
    ++dead_;
}

void RoutineScheduler::StopTask(RoutineTask& t) {
    if (t.dead) return;
    if (t.running) {
        t.stopRequested = true;  // it ends when it next waits
    } else {
        Finish(t);
    }
}

void RoutineScheduler::ResumeDue(std::int64_t nowTick, std::uint64_t frameNo) {
    now = nowTick;
    frame = frameNo;
    const std::size_t n = tasks_.size();  // routines started during the pass wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks_[i].get();
        if (t->dead || t->running) continue;
        // Owners first, before any due test or condition: a wait may belong to an object that
        // was freed since the last pass (a delayed destroy, a scene unload).
        bool due = false;
        switch (CheckOwners(*t)) {
            case Chain::Gone: Finish(*t); continue;
            case Chain::Cut: due = true; break;
            case Chain::Live: break;
        }
        if (!due) {
            switch (t->kind) {
                case WaitKind::Seconds: due = frameNo > t->frameSet && nowTick >= t->dueTick; break;
                case WaitKind::Frame: due = frameNo > t->frameSet; break;
                case WaitKind::Until: due = frameNo > t->frameSet && (!t->until || t->until()); break;
                case WaitKind::None: break;
            }
        }
        if (t->dead) continue;  // the condition may have stopped it
        if (due) Resume(*t);
    }
}

RoutineScheduler::Chain RoutineScheduler::CheckOwners(RoutineTask& t) {
    if (!t.owner.Get() || OwnerGone(t.root.handle())) return Chain::Gone;
    // A routine of another object that has gone ends there, and the routine waiting for it
    // carries on from its wait.
    Routine::Handle resumeAt{};
    for (Routine::Handle h = t.leaf; h && h != t.root.handle(); h = h.promise().parent)
        if (OwnerGone(h)) resumeAt = h.promise().parent;
    if (!resumeAt) return Chain::Live;
    t.leaf = resumeAt;
    t.kind = WaitKind::None;
    t.until = nullptr;  // it belonged to the routine that ended
    return Chain::Cut;
}

RoutineTask* RoutineScheduler::FindTask(std::uint64_t id) const {
    for (const auto& t : tasks_)
        if (t->id == id) return t->dead ? nullptr : t.get();
    return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineTask* t = FindTask(handle.id)) StopTask(*t);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineTask* t = FindTask(handle.id);
    return t && !t->stopRequested;
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    if (owner.gameObject()->routineCount_ == 0) return;
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks_[i].get();
        if (!t->dead && t->owner.Get() == &owner) StopTask(*t);
    }
}

void RoutineScheduler::StopAllOf(const GameObject& object) {
    if (object.routineCount_ == 0) return;
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks_[i].get();
        if (!t->dead && t->ownerObject == &object) StopTask(*t);
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) StopTask(*tasks_[i]);
    Compact();
}

void RoutineScheduler::Compact() {
    if (dead_ == 0) return;
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const std::unique_ptr<RoutineTask>& t) { return t->dead && !t->running; }),
                 tasks_.end());
    dead_ = 0;
    for (const auto& t : tasks_) dead_ += t->dead ? 1 : 0;
}

}  // namespace engine
