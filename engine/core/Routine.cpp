/*
 * Passes control between nested routines and records what a suspended one waits for. Awaiting a
 * routine makes it the task's leaf and jumps straight into it; when it ends, the waiter becomes
 * the leaf again and control jumps back. The wait types only fill in the task, which the scheduler
 * tests on later frames.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine ended with an exception: ", e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.task) p.task->leaf = p.parent;
        return p.parent;
    }
    // The outermost routine has no waiter, so control goes back to whoever resumed it.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle waiter) noexcept {
    promise_type& cp = child.promise();
    cp.parent = waiter;
    cp.task = waiter.promise().task;
    if (cp.task) cp.task->leaf = child;
    return child;  // the awaited routine's first step runs now
}

namespace {
RoutineTask* BeginWait(Routine::Handle h, WaitKind kind) {
    RoutineTask* t = h.promise().task;
    if (!t) return nullptr;
    t->leaf = h;
    t->kind = kind;
    // A wait begun on frame 7 is due on frame 8 at the earliest.
    t->frameSet = t->scheduler->frame;
    return t;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    if (RoutineTask* t = BeginWait(h, WaitKind::Seconds)) t->dueTick = t->scheduler->now + SecondsToTicks(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { BeginWait(h, WaitKind::Frame); }

void WaitUntil::await_suspend(Routine::Handle h) {
    if (RoutineTask* t = BeginWait(h, WaitKind::Until)) t->until = std::move(condition);
}

}  // namespace engine
