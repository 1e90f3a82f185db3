// An hour of play on Floor2 as a headless run plays it (216,000 frames through the scene
// loader, the file log on as in the game): reports the size the log file and its rotated
// part come to, beside the lines the game wrote. Its enemies report every frame; folded, the
// hour must leave a log of well under 5 MB.
#include <benchmark/benchmark.h>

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

namespace {

namespace fs = std::filesystem;

constexpr int HourOfFrames = 60 * 60 * 60;

void BM_LogOfAnHourOnFloor2(benchmark::State& state) {
    bench_support::GameContent content;
    game::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::Audio::SetBackend(nullptr);
    engine::Log::SetEchoToStderr(false);
    const fs::path dir = fs::temp_directory_path() / ("nightspire-logbench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::DataFolder::SetRoot((dir / "data").string());
    const std::string logPath = (dir / "nightspire.log").string();
    double bytes = 0, lines = 0;
    for (auto _ : state) {
        engine::Log::SetFile(logPath);
        engine::LogCapture counter(1);  // counts the lines the game wrote, keeps none
        {
            engine::World world(engine::WorldSettings{.fixedTimeStep = true});
            engine::SceneFiles scenes;
            world.SetSceneSource(&scenes);
            game::SceneHelper::instance()->LoadScene(game::SceneId::Floor2);
            for (int i = 0; i < HourOfFrames; ++i) world.Frame();
            if (world.activeScene()->name() != "Floor2") state.SkipWithError("Floor2 did not load");
        }
        engine::Log::SetFile("");
        std::error_code ec;
        auto rotated = fs::file_size(logPath + ".1", ec);
        bytes = static_cast<double>(fs::file_size(logPath) + (ec ? 0 : rotated));
        lines = static_cast<double>(counter.Dropped() + counter.Lines().size());
    }
    engine::Log::SetEchoToStderr(true);
    engine::DataFolder::SetRoot("");
    std::error_code ec;
    fs::remove_all(dir, ec);
    state.counters["logMB"] = bytes / 1e6;
    state.counters["linesWritten"] = lines;
}
BENCHMARK(BM_LogOfAnHourOnFloor2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
