#pragma once
// Runs a world headless for tests: build objects, step fixed frames, read the log.
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace testing_support {

class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1) {
        engine::Log::SetEchoToStderr(false);
        engine::Random::InitState(seed);
    }
    ~TestWorld() { engine::Log::SetEchoToStderr(true); }

    engine::World& world() { return world_; }
    engine::GameObject* Create(const std::string& name, engine::Vector3 position = {}) {
        return world_.CreateGameObject(name, position);
    }
    template <typename T>
    T* Spawn(const std::string& name, engine::Vector3 position = {}) {
        return Create(name, position)->AddComponent<T>();
    }
    void StepFrames(int n) { world_.StepFrames(n); }
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds * 60.0))); }
    const engine::LogCapture& Log() const { return log_; }

private:
    engine::LogCapture log_;  // made first, so it sees the world's last words too
    engine::World world_;
};

}  // namespace testing_support
