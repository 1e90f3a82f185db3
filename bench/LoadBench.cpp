// A floor load as the game does it: the loading overlay animates while the scene loader
// brings Floor1 in. Reports the longest frame while the load is under way beside the frame
// time of the overlay alone (its fade, before the load starts); frames of 33 ms or more show
// as stutters of the overlay.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <unistd.h>

#include "GameContent.h"
#include "engine/audio/Audio.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "game/GameTypes.h"
#include "game/scenes/SceneHelper.h"
#include "game/ui/LoadingScreen.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FrameSeconds = 1.0 / 60;

double TimedFrame(engine::World& world) {
    auto t0 = Clock::now();
    world.Frame(FrameSeconds);
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void BM_LoadFloor1UnderTheOverlay(benchmark::State& state) {
    bench_support::GameContent content;
    game::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::Audio::SetBackend(nullptr);
    engine::LogCapture quiet;
    engine::Log::SetEchoToStderr(false);
    auto data = std::filesystem::temp_directory_path() / ("nightspire-loadbench-" + std::to_string(::getpid()));
    engine::DataFolder::SetRoot(data.string());
    double overlaySum = 0, firstLoad = 0, laterLoad = 0;
    int overlayFrames = 0, run = 0;
    for (auto _ : state) {
        double longestLoad = 0;
        engine::World world(engine::WorldSettings{.fixedTimeStep = false});
        engine::SceneFiles scenes;
        world.SetSceneSource(&scenes);
        game::SceneHelper* helper = game::SceneHelper::instance();
        helper->LoadScene(game::SceneId::Floor1);
        // The overlay alone: the frames of its fade before the engine's load begins.
        while (world.activeScene()->name() != "Floor1") {
            bool loading = world.FindObjectOfType<game::LoadingScreen>() != nullptr;
            double ms = TimedFrame(world);
            if (world.activeScene()->name() == "Floor1") {
                longestLoad = std::max(longestLoad, ms);  // the frame that built the floor
            } else if (loading) {
                overlaySum += ms;
                ++overlayFrames;
            }
        }
        // The rest of the load, to the overlay's fade-out.
        for (int i = 0; i < 60 * 6 && world.FindObjectOfType<game::LoadingScreen>(true); ++i)
            longestLoad = std::max(longestLoad, TimedFrame(world));
        if (run++ == 0) {
            firstLoad = longestLoad;
        } else {
            laterLoad = std::max(laterLoad, longestLoad);
        }
    }
    engine::Log::SetEchoToStderr(true);
    engine::DataFolder::SetRoot("");
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    // The first load reads every template from disk; later ones find them cached.
    state.counters["longestLoadFrameMs_first"] = firstLoad;
    state.counters["longestLoadFrameMs_later"] = laterLoad;
    state.counters["overlayFrameMs"] = overlayFrames ? overlaySum / overlayFrames : 0;
}

}  // namespace

BENCHMARK(BM_LoadFloor1UnderTheOverlay)->Unit(benchmark::kMillisecond)->Iterations(5);
