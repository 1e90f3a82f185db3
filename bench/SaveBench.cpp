// Saving a slot (its four files, each flushed to the disk and renamed over the old one, the
// folder flushed after) beside the bare system calls that write, flush and rename the same bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Nrbf.h"
#include "game/GameTypes.h"
#include "game/scenes/SaveSystem.h"
#include "GameContent.h"

using namespace engine;

namespace {

// Points the data folder at a temporary directory for as long as the object lives. The process id
// in the name keeps benchmark processes running side by side out of each other's files.
struct ScratchDataFolder {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("nightspire-bench-saves-" + std::to_string(::getpid()));
    ScratchDataFolder() {
        std::filesystem::remove_all(root);
        // The slot's folder must exist beforehand for the bare benchmark, since open with O_CREAT
        // makes files but not directories.
        std::filesystem::create_directories(root / "Slot0");
        DataFolder::SetRoot(root.string());
    }
    ~ScratchDataFolder() {
        DataFolder::SetRoot("");
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(root, ec);
    }
};

void BM_SaveSlot(benchmark::State& state) {
    bench_support::GameContent content;  // the save system's template
    Log::SetEchoToStderr(false);
    game::RegisterGameTypes(TypeRegistry::Global());
    ScratchDataFolder folder;
    World world;
    game::SaveSystem* save = game::SaveSystem::instance();
    if (!save) {
        state.SkipWithError("the save system's template did not load");
        return;
    }
    game::GameData data;
    data.currentSceneId = game::SceneId::Floor3;
    data.score = 500;
    data.timePlaying = 120;
    for (auto _ : state) {
        // Waited for: the writer's thread does the disk's work the bare calls below do.
        bool ok = save->SaveGameData(game::SlotId::Slot0, data) && save->SaveDeathsNumber(game::SlotId::Slot0, 1) &&
                  FileWriter::Flush();
        if (!ok) {
            state.SkipWithError("a save failed");
            break;
        }
        data.score++;
    }
    state.counters["files"] = 4;
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMicrosecond);

// The same four files' bytes with nothing around them: write, flush, rename.
void BM_BareWriteFlushRename(benchmark::State& state) {
    ScratchDataFolder folder;
    // The bytes are made once, before the loop, so the timing covers the system calls and the
    // building of paths but not the serialization.
    std::vector<std::vector<std::uint8_t>> files = {
        nrbf::Write(nrbf::Graph::BoxedEnum("SceneId", 3, "Assembly-CSharp")),
        nrbf::Write(nrbf::Graph::BoxedSingle(120)),
        nrbf::Write(nrbf::Graph::BoxedInt32(500)),
        nrbf::Write(nrbf::Graph::BoxedInt32(1)),
    };
    std::string dir = (folder.root / "Slot0").string();
    for (auto _ : state) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::string path = dir + "/" + std::to_string(i + 1) + ".dat", temp = path + ".tmp";
            int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            // Each call runs only if the one before succeeded, and a short write counts as a
            // failure.
            bool ok = fd >= 0 && ::write(fd, files[i].data(), files[i].size()) == static_cast<ssize_t>(files[i].size()) &&
                      ::fsync(fd) == 0;
            if (fd >= 0) ::close(fd);
            // The rename comes after the flush and close, so the old file is replaced only by one
            // written in full. The first file goes through 1.dat.tmp to 1.dat.
            if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
                state.SkipWithError("a bare write failed");
                return;
            }
        }
    }
    state.counters["files"] = 4;
}
BENCHMARK(BM_BareWriteFlushRename)->Unit(benchmark::kMicrosecond);

}  // namespace
