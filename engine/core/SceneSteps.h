#pragma once
// A scene's build cut into pieces: a coroutine that makes one entry of the scene (a tile
// layer, a placed object, a template) between two `co_yield SceneSteps::Piece{}` and ends
// with `co_return ok`. The same code builds a scene at once (RunToEnd) or a few pieces a
// frame ahead of its load.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class SceneSteps {
public:
    struct Piece {};
    struct promise_type {
        bool result = false;
        std::exception_ptr error;
        SceneSteps get_return_object() { return SceneSteps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Piece) noexcept { return {}; }
        void return_value(bool ok) { result = ok; }
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    SceneSteps() = default;
    explicit SceneSteps(Handle h) : handle_(h) {}
    SceneSteps(SceneSteps&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    SceneSteps& operator=(SceneSteps&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    SceneSteps(const SceneSteps&) = delete;
    SceneSteps& operator=(const SceneSteps&) = delete;
    ~SceneSteps() { Reset(); }

    // Makes the next piece; true once the build has ended.
    bool Step() {
        if (done()) return true;
        handle_.resume();
        if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
        return handle_.done();
    }
    bool done() const { return !handle_ || handle_.done(); }
    // Whether the whole scene was built without an error (once done).
    bool ok() const { return handle_ && handle_.done() && handle_.promise().result; }
    bool RunToEnd() {
        while (!Step()) {
        }
        return ok();
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
