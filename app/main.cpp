// nightspire: the game's executable.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudio.h"
#include "engine/content/EditorTypes.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer2D.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Nrbf.h"
#include "game/GameTypes.h"
#include "game/core/GameManager.h"
#include "game/scenes/SaveSystem.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until the game quits
    std::uint64_t seed = 0;
    std::string logFile = "nightspire.log";
    std::string platform;
    std::string scene = "Floor1";
    std::string record, replay, bindings, screenshot, exportTypes;
    int width = 1280, height = 720;
};

int Run(const Options& o, std::uint64_t seed) {
    bool windowed = !o.headless;
    engine::World world(engine::WorldSettings{.fixedTimeStep = !windowed});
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

    engine::Renderer2D* renderer = nullptr;
    if (windowed || !o.screenshot.empty()) {
        renderer = &world.AddModule<engine::Renderer2D>(
            engine::RenderSettings{.width = o.width, .height = o.height, .headless = !windowed});
        if (!renderer->ok()) return 1;
    }
    if (windowed) {
        if (auto mixer = engine::MixerAudio::Open()) engine::Audio::SetBackend(std::move(mixer));
        engine::SdlInput::OpenControllers();
    }

    auto load = world.LoadSceneAsync(o.scene);
    game::GameManager::instance();  // the game's coordinator comes up with the first scene

    // A headless run is bounded; a window runs until it is closed.
    int frames = o.frames >= 0 ? o.frames : (windowed ? -1 : 600);
    auto last = std::chrono::steady_clock::now();
    for (int i = 0; frames < 0 || i < frames; ++i) {
        if (windowed) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) engine::Application::Quit();
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) engine::Application::Quit();
                if (renderer->HandleEvent(e)) continue;
                engine::SdlInput::Feed(input, e, renderer->width(), renderer->height());
            }
            auto now = std::chrono::steady_clock::now();
            world.Frame(std::chrono::duration<double>(now - last).count());
            last = now;
        } else {
            world.Frame();
        }
        if (engine::Application::quitRequested()) break;
        if (input.replaying() && input.replayFinished() && frames < 0) break;
    }
    if (load->isDone && !load->succeeded) return 1;
    if (!o.screenshot.empty() && renderer && !renderer->SaveScreenshot(o.screenshot)) return 1;
    engine::Log::Info("Ran ", world.frameCount(), " frames in ", world.activeScene()->name(), " (", world.time(),
                      " s of game time)");
    if (engine::GameObject* hero = world.Find("Hero")) {
        engine::Vector3 p = hero->transform()->position();
        engine::Log::Info("Hero at ", p.x, ", ", p.y);
    }
    engine::Audio::SetBackend(nullptr);
    return 0;
}

struct SaveToolOptions {
    std::string dumpFile;
    int slot = 0;
    std::string scene;
    std::optional<int> score, deaths;
    std::optional<float> time;
};

// `nightspire save ...`: the save slots for players and testers.
int RunSaveTool(const std::string& command, const SaveToolOptions& s) {
    engine::World world;
    game::SaveSystem* save = game::SaveSystem::instance();
    if (!save) return 1;
    if (command == "slots") {
        std::cout << "Save slots in " << engine::DataFolder::Root() << "\n";
        auto slots = save->LoadSlots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            std::cout << "Slot" << i << ": ";
            if (!slots[i]) {
                std::cout << "empty\n";
                continue;
            }
            const game::GameData& d = *slots[i];
            std::cout << engine::EnumName(d.currentSceneId) << ", score " << d.score << ", time " << d.timePlaying
                      << " s, deaths " << d.deathsNumber << "\n";
        }
        return 0;
    }
    if (command == "dump") {
        std::string error;
        auto bytes = engine::DataFolder::ReadFile(s.dumpFile, game::SaveSystem::MaxFileBytes, &error);
        if (!bytes) {
            std::cerr << error << "\n";
            return 1;
        }
        std::size_t offset = 0;
        int graphs = 0;
        while (offset < bytes->size()) {  // a file may hold several graphs one after the other
            engine::nrbf::Graph g;
            if (!engine::nrbf::Read(*bytes, offset, g, error)) {
                std::cerr << s.dumpFile << ": " << error << "\n";
                return 1;
            }
            // Texts of a damaged file may not be UTF-8: shown with replacement characters.
            std::cout << engine::nrbf::ToJson(g).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
            ++graphs;
        }
        return graphs > 0 ? 0 : 1;
    }
    // set
    auto slot = static_cast<game::SlotId>(s.slot);
    if (!s.scene.empty()) {
        auto id = engine::EnumFromName<game::SceneId>(s.scene);
        if (!id) {
            std::cerr << "No scene is called " << s.scene << " (MainScreen, Floor1 ... Floor243)\n";
            return 1;
        }
        save->SaveCurrentScene(slot, *id);
    }
    if (s.score) save->SaveScore(slot, *s.score);
    if (s.time) save->SaveTimePlaying(slot, *s.time);
    if (s.deaths) save->SaveDeathsNumber(slot, *s.deaths);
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
    app.add_option("--scene", o.scene, "Scene to start in (Floor1, MainScreen, ...)");
    app.add_option("--screenshot", o.screenshot, "Save the last frame as a PNG file");
    app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(160, 7680));
    app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(120, 4320));
    app.add_option("--record", o.record, "Record the run's input to FILE");
    app.add_option("--replay", o.replay, "Replay the input recorded in FILE (with its seed)")->check(CLI::ExistingFile);
    app.add_option("--bindings", o.bindings, "Key and controller bindings file (JSON)")->check(CLI::ExistingFile);
    app.add_option("--platform", o.platform, "Play as on another platform: android (touch controls) or pc")
        ->check(CLI::IsMember({"android", "pc"}, CLI::ignore_case));
    app.add_option("--export-editor-types", o.exportTypes,
                   "Write the game's classes and their fields for the level editor to FILE, then exit");
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "Folder of the save slots (default: the platform's data folder)");
    SaveToolOptions tool;
    CLI::App* saveCmd = app.add_subcommand("save", "Look at and change the save slots");
    saveCmd->require_subcommand(1);
    CLI::App* slotsCmd = saveCmd->add_subcommand("slots", "Print the three slots' summaries");
    CLI::App* dumpCmd = saveCmd->add_subcommand("dump", "Print a save file's object graph as JSON");
    dumpCmd->add_option("FILE", tool.dumpFile, "The file")->required()->check(CLI::ExistingFile);
    CLI::App* setCmd = saveCmd->add_subcommand("set", "Write a slot's variables");
    setCmd->add_option("--slot", tool.slot, "Slot 0, 1 or 2")->required()->check(CLI::Range(0, 2));
    setCmd->add_option("--scene", tool.scene, "The floor to continue from (Floor1 ...)");
    setCmd->add_option("--score", tool.score, "Score");
    setCmd->add_option("--time", tool.time, "Time played, seconds")->check(CLI::NonNegativeNumber);
    setCmd->add_option("--deaths", tool.deaths, "Number of deaths")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);
    if (!dataDir.empty()) engine::DataFolder::SetRoot(dataDir);

    if (!o.logFile.empty() && !engine::Log::SetFile(o.logFile))
        engine::Log::Error("Couldn't open the log file ", o.logFile);
    game::RegisterGameTypes(engine::TypeRegistry::Global());
    if (saveCmd->parsed()) {
        engine::Log::SetMinimumStderrLevel(engine::LogLevel::Error);  // the tool prints its own answers
        const char* command = slotsCmd->parsed() ? "slots" : dumpCmd->parsed() ? "dump" : "set";
        return RunSaveTool(command, tool);
    }
    if (!o.exportTypes.empty()) {
        std::ofstream out(o.exportTypes);
        out << engine::EditorTypes::Export(engine::TypeRegistry::Global()).dump(2) << '\n';
        if (!out) {
            engine::Log::Error("Couldn't write ", o.exportTypes);
            return 1;
        }
        return 0;
    }
    std::uint64_t seed = app.count("--seed") ? o.seed : static_cast<std::uint64_t>(std::time(nullptr));
    engine::Random::InitState(seed);
    if (!o.platform.empty())
        engine::Application::ForcePlatform(o.platform == "android" || o.platform == "Android"
                                               ? engine::RuntimePlatform::Android
                                               : engine::RuntimePlatform::WindowsPlayer);
    return Run(o, seed);
}
