// Memory over a long run, as the game runs headless: Floor4 drawn for 36,000 frames (ten
// minutes of play at 60 frames a second) and Floor2 undrawn for 1,000,000 frames. Prints the
// resident memory every tenth of the run and the growth after the first 3,600 frames, which
// must stay under 1 MB; exits 1 when it does not. Long, so not part of the benchmarks' run:
// build/release/bench/nightspire_soak [drawn|undrawn]
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../GameContent.h"
#include "engine/audio/Audio.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer2D.h"
#include "engine/storage/DataFolder.h"
#include "game/GameTypes.h"
#include "game/scenes/SceneHelper.h"

using namespace engine;

namespace {

constexpr long SettleFrames = 3600;
constexpr long LimitBytes = 1024 * 1024;

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// One run: the floor reached through the scene loader, as the game does, then `frames` frames.
bool Soak(game::SceneId floor, const char* name, long frames, bool drawn) {
    bench_support::GameContent content;
    auto data = std::filesystem::temp_directory_path() / ("nightspire-soak-" + std::to_string(::getpid()));
    DataFolder::SetRoot(data.string());
    Audio::SetBackend(std::make_unique<SilentAudio>(false));  // as a headless run plays
    long settled = 0, last = 0;
    {
        World world;
        SceneFiles scenes;
        world.SetSceneSource(&scenes);
        RenderList::Of(world);
        Renderer2D* renderer = nullptr;
        if (drawn)
            renderer = &world.AddModule<Renderer2D>(RenderSettings{.width = 1280, .height = 720, .headless = true});
        if (drawn && !renderer->ok()) return false;
        game::SceneHelper::instance()->LoadScene(floor);
        std::printf("%s, %s, %ld frames\n%10s %12s\n", name, drawn ? "drawn" : "not drawn", frames, "frame", "resident KB");
        for (long i = 1; i <= frames; ++i) {
            world.Frame();
            if (i == SettleFrames) settled = ResidentBytes();
            if (i % (frames / 10) == 0 || i == SettleFrames) {
                last = ResidentBytes();
                std::printf("%10ld %12ld\n", i, last / 1024);
                std::fflush(stdout);
            }
        }
        if (world.activeScene()->name() != name) std::printf("(the run ended in %s)\n", world.activeScene()->name().c_str());
    }
    Audio::SetBackend(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    long growth = last - settled;
    std::printf("growth after frame %ld: %ld KB (under %ld KB wanted)\n\n", SettleFrames, growth / 1024, LimitBytes / 1024);
    return growth < LimitBytes;
}

}  // namespace

int main(int argc, char** argv) {
    std::string only = argc > 1 ? argv[1] : "";
    game::RegisterGameTypes(TypeRegistry::Global());
    Log::SetEchoToStderr(false);  // and kept nowhere: a capture would hold the lines in memory
    bool ok = true;
    if (only.empty() || only == "drawn") ok = Soak(game::SceneId::Floor4, "Floor4", 36'000, true) && ok;
    if (only.empty() || only == "undrawn") ok = Soak(game::SceneId::Floor2, "Floor2", 1'000'000, false) && ok;
    return ok ? 0 : 1;
}
