// Loading a scene of 5,000 placed objects, beside parsing the same file alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/GameTypes.h"

#include "bench/GameContent.h"

using namespace engine;

namespace {

constexpr int Objects = 5000;

// The constructor writes the content tree to disk and keeps the big scene's text in memory, so one
// benchmark can parse the string with no file access while the other loads the same bytes from the
// folder.
struct BenchContent {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "nightspire-bench-content";
    std::string sceneText;
    BenchContent() {
        std::filesystem::create_directories(root / "Scenes");
        std::filesystem::create_directories(root / "Resources/Bench");
        // The stream is a temporary, so it closes at the end of this statement and the file is
        // complete before anything reads it.
        std::ofstream(root / "Resources/Bench/Crate.json")
            << R"({"name": "Crate", "tag": "Enemy", "components": [{"type": "SceneHelper", "fields": {"finalLevel": "Floor15"}}],
                 "children": [{"name": "Lid", "position": [0, 0.5]}]})";
        std::ostringstream s;
        s << "{\"objects\": [";
        for (int i = 0; i < Objects; ++i) {
            if (i) s << ",";
            // Odd entries are template instances with an override, even ones are written out in
            // full: i = 3 gives "c3" at x 1.5 with Floor4 (3 % 200 + 1), i = 2 gives "o2" at x 1.
            if (i % 2) {
                s << R"({"template": "Bench/Crate", "name": "c)" << i << R"(", "position": [)" << i * 0.5
                  << R"(, 1], "overrides": {"sceneToLoad": "Floor)" << (i % 200 + 1) << "\"}}";
            } else {
                s << R"({"name": "o)" << i << R"(", "position": [)" << i * 0.5
                  << R"(, 0], "layer": "Ground", "components": [{"type": "SceneHelper", "fields": {"sceneToLoad": "Floor3"}}]})";
            }
        }
        s << "]}";
        sceneText = s.str();
        std::ofstream(root / "Scenes/BenchFloor.json") << sceneText;
        std::ofstream(root / "Scenes/Empty.json") << R"({"objects": []})";
        game::RegisterGameTypes(TypeRegistry::Global());
    }
};

BenchContent& Content() {
    // Built on the first call and shared by both benchmarks, so the files are written once per
    // process.
    static BenchContent c;
    return c;
}

void BM_ParseSceneJsonAlone(benchmark::State& state) {
    // Fetched before the loop, which keeps the first call's file writing out of the timing.
    const std::string& text = Content().sceneText;
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
    state.SetItemsProcessed(state.iterations() * Objects);
}
BENCHMARK(BM_ParseSceneJsonAlone)->Unit(benchmark::kMillisecond);

void BM_LoadSceneOf5000Objects(benchmark::State& state) {
    // Declared before the world, so it is destroyed after it: the previous content root returns
    // only once the world is gone.
    bench_support::ContentFolder folder(Content().root.string());
    Log::SetEchoToStderr(false);
    World world;
    SceneFiles scenes;
    world.SetSceneSource(&scenes);
    for (auto _ : state) {
        // Reading the file, building every object and waking them; the old copy is torn
        // down outside the timing.
        state.PauseTiming();
        world.LoadSceneAsync("Empty");
        world.Frame();
        state.ResumeTiming();
        Scene* scene = world.CreateScene("BenchFloor");
        {
            // The inner block ends this scope before the objects are counted, so whatever its
            // destructor does is timed too.
            World::ConstructionScope scope(world);
            scenes.Populate(world, *scene, "BenchFloor");
        }
        benchmark::DoNotOptimize(world.ObjectCount());
    }
    // Counts scene entries; the "Lid" child in each crate's template is not included.
    state.SetItemsProcessed(state.iterations() * Objects);
}
BENCHMARK(BM_LoadSceneOf5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
