// The recorded run from Floor1's start through its floor door into Floor2, drawn every frame at
// 1280×720 as a headless run with --render-all-frames draws it, with its real saves (the slot's
// files and the game service's progress) written to a data folder on the disk. Reports the
// median, 99th percentile and longest frame (the target: the longest at most 1.5× the median),
// and apart the longest of the frames that save or read a save (told by the log lines they
// write) and of the frames a floor's load lands in, so their cost shows apart from a loaded
// machine's noise. The same run undrawn
// (argument 0) shows what the saves alone cost a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "GameContent.h"
#include "engine/audio/Audio.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/GameService.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer2D.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "game/GameTypes.h"
#include "game/scenes/SceneHelper.h"

namespace {

// A frame that hands saves to the writer or reads one logs the slot file's path, or unlocks an
// achievement (the service's file is stored at that frame's end).
bool Saves(const engine::LogCapture& log, std::size_t from) {
    const auto& lines = log.Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].text.find("/Slot0/") != std::string::npos || lines[i].text.find("Achievement unlocked") != std::string::npos)
            return true;
    return false;
}

using Clock = std::chrono::steady_clock;

const char* const Recording = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor1ToFloor2.rec";

void BM_FloorChangeWithItsSaves(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    bench_support::GameContent content;
    game::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::Audio::SetBackend(nullptr);
    engine::LogCapture quiet;
    engine::Log::SetEchoToStderr(false);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("nightspire-floorchangebench-" + std::to_string(::getpid()));
    std::vector<double> frames;
    double longestSaving = 0;
    int savingFrames = 0;
    double longestLanding = 0;  // the frames a floor's load lands in

    for (auto _ : state) {
        std::filesystem::remove_all(data);
        engine::DataFolder::SetRoot(data.string());
        engine::GameService::Instance().Reset();
        {
            engine::World world;
            engine::SceneFiles scenes;
            world.SetSceneSource(&scenes);
            engine::RenderList::Of(world);
            engine::Input& input = engine::Input::Of(world);
            engine::RecordingHeader header;
            if (!input.StartReplay(Recording, &header)) {
                state.SkipWithError("the recording Floor1ToFloor2.rec did not load");
                break;
            }
            engine::Random::InitState(header.seed);
            bool drawing = !drawn || world.AddModule<engine::Renderer2D>(
                                         engine::RenderSettings{.width = 1280, .height = 720, .headless = true,
                                                                .drawEveryFrame = true})
                                         .ok();
            game::SceneHelper* helper = drawing ? game::SceneHelper::instance() : nullptr;
            if (!helper) {
                state.SkipWithError("no renderer or no scene loader: nothing to measure");
                break;
            }
            helper->LoadScene(game::SceneId::Floor1);
            while (!input.replayFinished()) {
                std::size_t lines = quiet.Lines().size();
                const engine::Scene* before = world.activeScene();
                auto t0 = Clock::now();
                world.Frame();
                frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                if (world.activeScene() != before) longestLanding = std::max(longestLanding, frames.back());
                if (Saves(quiet, lines)) {
                    ++savingFrames;
                    longestSaving = std::max(longestSaving, frames.back());
                }
            }
            if (world.activeScene()->name() != "Floor2") {
                state.SkipWithError("the replay did not reach Floor2");
                break;
            }
        }
        engine::FileWriter::Flush();  // the next run starts from an empty folder
    }
    engine::Log::SetEchoToStderr(true);
    engine::GameService::Instance().Reset();
    engine::DataFolder::SetRoot("");
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    double median = frames[frames.size() / 2];
    double p99 = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    double longest = frames.back();
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["medianMs"] = median;
    state.counters["p99Ms"] = p99;
    state.counters["longestMs"] = longest;
    state.counters["longestOverMedian"] = longest / median;
    state.counters["savingFrames"] = savingFrames;
    state.counters["longestSavingMs"] = longestSaving;
    state.counters["longestLandingMs"] = longestLanding;
}

}  // namespace

BENCHMARK(BM_FloorChangeWithItsSaves)->ArgName("drawn")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
