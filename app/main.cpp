// nightspire: the game's executable.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>

#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/GameTypes.h"
#include "game/core/GameManager.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until the game quits
    std::uint64_t seed = 0;
    std::string logFile = "nightspire.log";
    std::string platform;
    std::string scene = "MainScreen";
    std::string record, replay, bindings;
};

int RunHeadless(const Options& o, std::uint64_t seed) {
    engine::World world;
    engine::SceneFiles scenes;
    world.SetSceneSource(&scenes);
    engine::Input& input = engine::Input::Of(world);
    if (!o.bindings.empty()) {
        std::string error;
        if (!input.bindings().LoadFile(o.bindings, &error)) engine::Log::Error(error);
    }
    if (!o.replay.empty()) {
        if (!input.StartReplay(o.replay, &seed)) return 1;
        engine::Random::InitState(seed);  // the recording's seed replays the same run
    }
    if (!o.record.empty() && !input.StartRecording(o.record, seed)) return 1;
    auto load = world.LoadSceneAsync(o.scene);
    game::GameManager::instance();  // the game's coordinator comes up with the first scene
    int frames = o.frames < 0 ? 600 : o.frames;  // no window yet: a bounded run
    for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) world.Frame();
    if (load->isDone && !load->succeeded) return 1;
    engine::Log::Info("Ran ", frames, " frames headless in ", world.activeScene()->name(), " (", world.time(),
                      " s of game time)");
    if (engine::GameObject* hero = world.Find("Hero")) {
        engine::Vector3 p = hero->transform()->position();
        engine::Log::Info("Hero at ", p.x, ", ", p.y);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Nightspire: climb the tower floor by floor."};
    Options o;
    app.add_flag("--headless", o.headless, "Run without a window or sound, with a fixed 1/60 s step");
    app.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", o.seed, "Seed of the random source, to replay a run");
    app.add_option("--log", o.logFile, "Log file (empty: stderr only)");
    app.add_option("--scene", o.scene, "Scene to start in (MainScreen, Floor1, ...)");
    app.add_option("--record", o.record, "Record the run's input to FILE");
    app.add_option("--replay", o.replay, "Replay the input recorded in FILE (with its seed)")->check(CLI::ExistingFile);
    app.add_option("--bindings", o.bindings, "Key and controller bindings file (JSON)")->check(CLI::ExistingFile);
    app.add_option("--platform", o.platform, "Play as on another platform: android (touch controls) or pc")
        ->check(CLI::IsMember({"android", "pc"}, CLI::ignore_case));
    CLI11_PARSE(app, argc, argv);

    if (!o.logFile.empty() && !engine::Log::SetFile(o.logFile))
        engine::Log::Error("Couldn't open the log file ", o.logFile);
    std::uint64_t seed = app.count("--seed") ? o.seed : static_cast<std::uint64_t>(std::time(nullptr));
    engine::Random::InitState(seed);
    if (!o.platform.empty())
        engine::Application::ForcePlatform(o.platform == "android" || o.platform == "Android"
                                               ? engine::RuntimePlatform::Android
                                               : engine::RuntimePlatform::WindowsPlayer);
    game::RegisterGameTypes(engine::TypeRegistry::Global());
    return RunHeadless(o, seed);
}
