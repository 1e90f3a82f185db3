#pragma once
// Timed routines: C++20 coroutines resumed by the frame loop.
//
//   Routine _FadeOut() { co_await WaitForSeconds(0.5f); ... }
//   StartRoutine(_FadeOut());          // first step runs inside this call
//   co_await _FadeOut();               // from another routine: wait for its end
//
// A routine started on a component belongs to that component's object: stopping the
// object's routines, deactivating or destroying the object destroys the coroutine frame
// (and the frames of the routines it is waiting on) and unlinks it from the scheduler.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class Component;
struct RoutineTask;

// A plain object (not a component: a behaviour state, say) whose member routines may outlive
// its owner's hold on it: each such routine keeps the object alive until the routine ends.
// Make these with std::make_shared and start their routines on the component they serve,
// so the routines stop with that component's object.
class RoutineHost : public std::enable_shared_from_this<RoutineHost> {
public:
    virtual ~RoutineHost() = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;  // the scheduler record of the outermost routine
        Handle parent;                // the routine waiting for this one, if any
        Ref<Component> owner;         // the component whose member function this is, if any
        std::shared_ptr<const RoutineHost> keepAlive;  // the plain object whose member function this is

        promise_type() = default;
        // A member-function routine of a component knows its component, so a routine awaited
        // across objects ends when its own object goes away; one of a plain host holds it.
        template <typename Self, typename... Args>
        explicit promise_type(Self& self, Args&...) {
            using S = std::remove_cvref_t<Self>;
            if constexpr (std::is_base_of_v<Component, S>) owner = &self;
            if constexpr (std::is_base_of_v<RoutineHost, S>)
                keepAlive = static_cast<const RoutineHost&>(self).weak_from_this().lock();
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    // Awaiting a routine runs its first step at once and resumes the waiter when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle waiter) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{h_}; }
    Awaiter operator co_await() & noexcept { return Awaiter{h_}; }

private:
    explicit Routine(Handle h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// What a suspended routine is waiting for.
enum class WaitKind : std::uint8_t { None, Seconds, Frame, Until };

// Wait this many seconds of game time; resumes on the first frame that reaches it (never the same frame).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Wait for the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on; resumes when it returns true.
// Name the condition first: `auto ready = [op] { ... }; co_await WaitUntil(ready);`.
// A capturing lambda written inside the co_await expression is refused: g++ 12 frees its
// captures while the routine still waits.
struct WaitUntil {
    std::function<bool()> condition;
    template <typename F>
    explicit WaitUntil(F& c) : condition(c) {}
    template <typename F>
        requires(!std::is_lvalue_reference_v<F>)
    WaitUntil(F&&) = delete;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// A weak handle to a started routine, to stop that one alone.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
