#pragma once
// Runs a world headless for tests: build objects, load scenes, step fixed frames, read the log.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/GameTypes.h"

namespace testing_support {

class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1) {
        engine::Log::SetEchoToStderr(false);
        engine::Random::InitState(seed);
        game::RegisterGameTypes(engine::TypeRegistry::Global());
        world_.SetSceneSource(&scenes_);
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
    // An object from its template; null (with the errors in the log) if it cannot be made.
    engine::GameObject* Instantiate(const std::string& resourcePath, engine::Vector3 position = {}) {
        return engine::Resources::Instantiate(resourcePath, position);
    }
    // Loads the scene and steps until the load is done; false if it failed.
    bool LoadScene(const std::string& name) {
        auto op = world_.LoadSceneAsync(name);
        for (int i = 0; i < 10 && !op->isDone; ++i) world_.Frame();
        return op->isDone && op->succeeded;
    }
    engine::Input& Input() { return engine::Input::Of(world_); }
    void StepFrames(int n) { world_.StepFrames(n); }
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds * 60.0))); }
    const engine::LogCapture& Log() const { return log_; }

private:
    engine::LogCapture log_;  // made first, so it sees the world's last words too
    engine::SceneFiles scenes_;
    engine::World world_;
};

// A content folder of its own for the duration of a test: write files, then load them.
class ScratchContent {
public:
    ScratchContent() : previous_(engine::ContentPaths::Root()) {
        root_ = std::filesystem::temp_directory_path() /
                ("nightspire-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::ContentPaths::SetRoot(root_.string());
        engine::Resources::ClearCache();
    }
    ~ScratchContent() {
        engine::ContentPaths::SetRoot(previous_);
        engine::Resources::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        engine::Resources::ClearCache();
    }
    std::string root() const { return root_.string(); }

private:
    inline static int counter_ = 0;
    std::string previous_;
    std::filesystem::path root_;
};

}  // namespace testing_support
