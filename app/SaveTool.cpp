#include "SaveTool.h"

#include <iostream>
#include <sstream>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Nrbf.h"
#include "game/scenes/SaveSystem.h"

namespace app {

int SaveTool::Run(const std::string& command, const SaveToolOptions& options) {
    if (command == "slots") return Slots();
    if (command == "dump") return Dump(options.dumpFile);
    return Set(options);
}

int SaveTool::Slots() {
    engine::World world;
    game::SaveSystem* save = game::SaveSystem::instance();
    if (!save) return 1;
    std::cout << "Save slots in " << engine::DataFolder::Root() << "\n";
    for (game::SlotId slot : {game::SlotId::Slot0, game::SlotId::Slot1, game::SlotId::Slot2}) {
        std::cout << game::SaveSystem::SlotFolderName(slot) << ": ";
        // A damaged file reads as its default: its errors tell the slot apart from a real game.
        engine::LogCapture capture;
        engine::Log::SetEchoToStderr(false);
        std::optional<game::GameData> d = save->LoadGameData(slot);
        engine::Log::SetEchoToStderr(true);
        if (!d) {
            std::cout << "empty\n";
            continue;
        }
        bool damaged = false;
        for (const engine::LogLine& line : capture.Lines()) {
            if (line.level != engine::LogLevel::Error) continue;
            if (!damaged) std::cout << "damaged\n";
            damaged = true;
            std::cout << "  " << line.text << "\n";
        }
        if (damaged) continue;
        std::cout << engine::EnumName(d->currentSceneId) << ", score " << d->score << ", time " << d->timePlaying
                  << " s, deaths " << d->deathsNumber << "\n";
    }
    return 0;
}

int SaveTool::Dump(const std::string& file) {
    std::string error;
    auto bytes = engine::DataFolder::ReadFile(file, game::SaveSystem::MaxFileBytes, &error);
    if (!bytes) {
        std::cerr << error << "\n";
        return 1;
    }
    if (bytes->empty()) {
        std::cerr << file << ": the file is empty: no saved object in it\n";
        return 1;
    }
    std::size_t offset = 0;
    while (offset < bytes->size()) {  // a file may hold several graphs one after the other
        engine::nrbf::Graph g;
        if (!engine::nrbf::Read(*bytes, offset, g, error)) {
            std::cerr << file << ": " << error << "\n";
            return 1;
        }
        // Texts of a damaged file may not be UTF-8: shown with replacement characters.
        std::cout << engine::nrbf::ToJson(g).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    }
    return 0;
}

int SaveTool::Set(const SaveToolOptions& s) {
    if (s.scene.empty() && !s.score && !s.time && !s.deaths) {
        std::cerr << "save set: nothing to write: give --scene, --score, --time or --deaths\n";
        return 2;
    }
    engine::World world;
    game::SaveSystem* save = game::SaveSystem::instance();
    if (!save) return 1;
    auto slot = static_cast<game::SlotId>(s.slot);
    std::string folder = game::SaveSystem::SlotFolderName(slot);
    std::optional<game::SceneId> scene;
    if (!s.scene.empty()) {
        scene = engine::EnumFromName<game::SceneId>(s.scene);
        if (!scene) {
            std::cerr << "save set: --scene: no scene is called " << s.scene << " (MainScreen, Floor1 ... Floor243)\n";
            return 1;
        }
    }
    // Each value is its own file: say which were written, and stop at the first that fails.
    auto report = [&](bool ok, game::VariableId v, const std::string& what) {
        std::string file = save->FilePath(folder, std::to_string(static_cast<int>(v)));
        ok = engine::FileWriter::Flush() && ok;  // on the disk before it is said to be
        if (ok) std::cout << folder << ": " << what << " (" << file << ")\n";
        else std::cerr << "save set: couldn't write " << what << " to " << file << "\n";
        return ok;
    };
    if (scene && !report(save->SaveCurrentScene(slot, *scene), game::VariableId::CurrentSceneId, "scene " + s.scene))
        return 1;
    if (s.score && !report(save->SaveScore(slot, *s.score), game::VariableId::Score, "score " + std::to_string(*s.score)))
        return 1;
    if (s.time) {
        std::ostringstream t;
        t << "time " << *s.time << " s";
        if (!report(save->SaveTimePlaying(slot, *s.time), game::VariableId::TimePlaying, t.str())) return 1;
    }
    if (s.deaths &&
        !report(save->SaveDeathsNumber(slot, *s.deaths), game::VariableId::DeathsNumber, "deaths " + std::to_string(*s.deaths)))
        return 1;
    return 0;
}

}  // namespace app
