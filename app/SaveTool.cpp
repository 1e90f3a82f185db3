#include "SaveTool.h"

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/content/SceneFiles.h"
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
    // Every other word lands here, so the caller must have checked the command; main passes only
    // the three names.
    return Set(options);
}

namespace {

constexpr game::VariableId SlotVariables[] = {game::VariableId::CurrentSceneId, game::VariableId::Score,
                                              game::VariableId::TimePlaying, game::VariableId::DeathsNumber};

// What is wrong with each of the slot's files that `save dump` could not read either: a
// folder, a pipe, a device or a broken link in a save file's place. A missing file is no
// damage (a new slot has no deaths yet).
std::vector<std::string> UnreadableFiles(const game::SaveSystem& save, game::SlotId slot) {
    std::vector<std::string> damage;
    for (game::VariableId v : SlotVariables) {
        std::string file = save.FilePath(game::SaveSystem::SlotFolderName(slot), std::to_string(static_cast<int>(v)));
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) continue;
        std::string error;
        if (!engine::DataFolder::ReadFile(file, game::SaveSystem::MaxFileBytes, &error)) damage.push_back(error);
    }
    return damage;
}

// The scenes a game can be saved in: a scene identifier with a scene in content.
std::vector<std::string> SavableScenes() {
    std::vector<std::string> names;
    engine::SceneFiles scenes;
    for (const engine::EnumInfo::Member& m : engine::EnumInfoOf<game::SceneId>().members())
        if (scenes.HasScene(m.name)) names.push_back(m.name);
    return names;
}

}  // namespace

int SaveTool::Slots() {
    engine::World world;
    game::SaveSystem* save = game::SaveSystem::instance();
    if (!save) return 1;
    std::cout << "Save slots in " << engine::DataFolder::Root() << "\n";
    for (game::SlotId slot : {game::SlotId::Slot0, game::SlotId::Slot1, game::SlotId::Slot2}) {
        std::cout << game::SaveSystem::SlotFolderName(slot) << ": ";
        if (!save->SlotExists(slot)) {
            std::cout << "empty\n";
            continue;
        }
        std::vector<std::string> damage = UnreadableFiles(*save, slot);
        std::optional<game::GameData> d;
        if (damage.empty()) {
            // A damaged file reads as its default: its errors tell the slot apart from a real game.
            engine::LogCapture capture;
            {
                engine::LogMute mute;
                d = save->LoadGameData(slot);
            }
            for (const engine::LogLine& line : capture.Lines())
                if (line.level == engine::LogLevel::Error) damage.push_back(line.text);
        }
        std::string_view scene = d ? engine::EnumName(d->currentSceneId) : std::string_view();
        if (damage.empty() && d && scene.empty()) {
            std::string file = save->FilePath(game::SaveSystem::SlotFolderName(slot),
                                              std::to_string(static_cast<int>(game::VariableId::CurrentSceneId)));
            damage.push_back(file + ": the scene number " + std::to_string(static_cast<int>(d->currentSceneId)) +
                             " is no scene");
        }
        if (!damage.empty() || !d) {
            std::cout << "damaged\n";
            for (const std::string& line : damage) std::cout << "  " << line << "\n";
            continue;
        }
        std::cout << scene;
        if (!engine::SceneFiles().HasScene(std::string(scene))) std::cout << " (no such floor)";
        std::cout << ", score " << d->score << ", time " << d->timePlaying << " s, deaths " << d->deathsNumber << "\n";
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
    // Without this test an empty file would skip the loop below and end as a success that printed
    // nothing.
    if (bytes->empty()) {
        std::cerr << file << ": the file is empty: no saved object in it\n";
        return 1;
    }
    std::size_t offset = 0;
    // Read moves offset past the graph it has just read, which is what ends the loop. Graphs
    // printed before a damaged one stay on stdout, though the result is then 1.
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
        // Like the game's --scene: a scene the game could not load is a bad command line.
        if (!scene || !engine::SceneFiles().HasScene(s.scene)) {
            std::vector<std::string> names = SavableScenes();
            std::string list;
            for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
            std::cerr << "save set: --scene: "
                      << (!engine::SceneFiles().HasScene(s.scene) ? "no scene is called " + s.scene
                                                                  : s.scene + " is no scene a game continues from")
                      << " (scenes: " << list << ")\n";
            return 2;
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
