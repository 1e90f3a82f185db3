// nightspire: the game's executable.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "SaveTool.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudio.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/EditorTypes.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer2D.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "game/GameTypes.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/enemies/EnemyDebugOverlay.h"
#include "game/player/PlayerController.h"
#include "game/scenes/SceneHelper.h"
#include "game/ui/ControlSettings.h"
#include "game/ui/PauseMenu.h"

namespace {

constexpr int UsageError = 2;  // a bad command line; 1 is a run that failed

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until the game quits (headless: 600, or a replay's length)
    std::uint64_t seed = 0;
    std::string logFile = "nightspire.log";
    std::string platform;
    std::string language;  // empty: the device's
    std::string scene = "MainScreen";
    std::string record, replay, bindings, screenshot, exportTypes, exportObjectTypes, heroPath;
    int width = 1280, height = 720;
    bool renderAllFrames = false;
    bool listScenes = false;
    bool debugOverlay = false;
    bool debug = false;  // the debug keys
};

// A whole number from min to max, told apart from text that is not a number at all.
CLI::Validator WholeNumber(long long min, long long max) {
    // The wording of the range for the messages. A maximum of int's largest value or above reads
    // as "or more", but the test on v below still holds to it.
    std::string range = max >= std::numeric_limits<int>::max()
                            ? std::to_string(min) + " or more"
                            : std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            long long v = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // Tested first, because a number too long for 64 bits is still a number and deserves
            // the range message.
            if (ec == std::errc::result_out_of_range) return text + " is out of range (" + range + ")";
            // from_chars stops at the first character it can't use: "12x" gives 12 with end on the
            // x, so end has to reach the end of the text. Leading spaces and a plus sign are
            // refused as well.
            if (ec != std::errc() || end != text.data() + text.size() || text.empty())
                return "\"" + text + "\" is not a whole number";
            if (v < min || v > max) return text + " is out of range (" + range + ")";
            return {};
        },
        "", "WholeNumber");
}

CLI::Validator NonNegativeSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::size_t used = 0;
            double v = 0;
            try {
                // stod throws on text with no number and on one too large for a double, and both
                // end in the catch. For "3.5s" it returns 3.5 with used at 3 of 4 characters,
                // which the length test below refuses.
                v = std::stod(text, &used);
            } catch (const std::exception&) {
                return "\"" + text + "\" is not a number";
            }
            if (used != text.size()) return "\"" + text + "\" is not a number";
            // Written as !(v >= 0) so that NaN, which stod accepts as "nan" and which fails every
            // comparison, is refused too. Infinity falls to the upper limit.
            if (!(v >= 0) || v > 1e9) return text + " is out of range (0 to 1000000000 seconds)";
            return {};
        },
        "", "NonNegativeSeconds");
}

// Whether the scene loads and places a camera, tried in a world of its own; muted, so a
// list of scenes or a trial says nothing.
struct SceneTrial {
    bool loaded = false;
    bool camera = false;
    std::vector<std::string> errors;  // what the load logged as errors
};

SceneTrial TryScene(const std::string& name) {
    SceneTrial trial;
    engine::LogCapture capture;
    {
        engine::LogMute mute;
        engine::World world;
        engine::SceneFiles scenes;
        world.SetSceneSource(&scenes);
        auto load = world.LoadSceneAsync(name);
        for (int i = 0; i < 4 && !load->isDone; ++i) world.Frame();
        trial.loaded = load->succeeded;
        trial.camera = trial.loaded && engine::Camera::main();
    }
    for (const engine::LogLine& line : capture.Lines())
        if (line.level == engine::LogLevel::Error) trial.errors.push_back(line.text);
    return trial;
}

// Scenes of the content folder that have something to show: they load and place a camera.
std::vector<std::string> PlayableScenes() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(engine::ContentPaths::Root() + "/Scenes", ec)) {
        std::string ext = entry.path().extension().string();
        if (ext == ".tmj" || ext == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<std::string> playable;
    for (const std::string& name : names)
        if (TryScene(name).camera) playable.push_back(name);
    return playable;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    // The separator goes in only once something is there: "A" and "B" give "A, B". An empty list
    // reads "none" so that the messages using it stay whole sentences.
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

// The name a recording gives the platform, as --platform spells it.
std::string PlatformName() { return engine::Application::isMobilePlatform() ? "android" : "pc"; }

// A recording of version 2 or later says where its run starts: the replay starts there, and
// an option that says otherwise is a mistake of the command line. A version-1 recording
// starts where --scene says. Returns the exit code to end with, or nothing to go on.
std::optional<int> TakeReplayStart(Options& o, bool sceneGiven) {
    engine::RecordingHeader header;
    if (!engine::Input::ReadHeader(o.replay, header)) return 1;
    if (header.version < 2) return std::nullopt;
    auto disagree = [&](const char* option, const std::string& given, const char* what, const std::string& recorded) {
        std::cerr << option << ": " << given << " disagrees with the recording " << o.replay << ", which " << what
                  << " " << recorded << " (leave " << option << " out to replay it)\n";
        return UsageError;
    };
    if (sceneGiven && o.scene != header.scene) return disagree("--scene", o.scene, "starts in", header.scene);
    auto same = [](std::string a, std::string b) {
        std::transform(a.begin(), a.end(), a.begin(), ::tolower);
        std::transform(b.begin(), b.end(), b.begin(), ::tolower);
        return a == b;
    };
    if (!o.language.empty() && !same(o.language, header.language))
        return disagree("--language", o.language, "plays in", header.language);
    if (!o.platform.empty() && !same(o.platform, header.platform))
        return disagree("--platform", o.platform, "plays as", header.platform);
    o.scene = header.scene;
    o.language = header.language;
    o.platform = header.platform;
    return std::nullopt;
}

// A language with a table of texts in content (content/Localization/<Language>.json).
CLI::Validator KnownLanguage() {
    return CLI::Validator(
        [](std::string& name) -> std::string {
            std::vector<std::string> names;
            std::error_code ec;
            for (const auto& entry :
                 std::filesystem::directory_iterator(engine::ContentPaths::Root() + "/Localization", ec))
                if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
            std::sort(names.begin(), names.end());
            if (std::find(names.begin(), names.end(), name) != names.end()) return {};
            return "no language is called \"" + name + "\" (languages: " + Joined(names) + ")";
        },
        "", "KnownLanguage");
}

// The start scene, tried before the run (the scene loader brings it in only after its
// fade): its errors are shown once, here, and not again when the run loads it. Gives the
// scene to start in: a player in a window whose scene doesn't load gets the main screen;
// none when the run can't go on (the scene doesn't load, or there is a frame to show and
// it has no camera).
std::optional<std::string> StartScene(const Options& o) {
    bool windowed = !o.headless;
    SceneTrial trial = TryScene(o.scene);
    for (const std::string& e : trial.errors) engine::Log::Error(e);
    if (!trial.loaded && windowed && o.scene != "MainScreen") {
        engine::Log::Error("The scene ", o.scene, " couldn't be loaded (its errors are above): starting at the main screen");
        return "MainScreen";
    }
    if (!trial.loaded) {
        engine::Log::Error("The scene ", o.scene, " couldn't be loaded; its errors are above");
        return std::nullopt;
    }
    if ((windowed || !o.screenshot.empty()) && !trial.camera) {
        engine::Log::Error("The scene ", o.scene, " has no camera, so there is nothing to show (",
                           "scenes to play: ", Joined(PlayableScenes()), ")");
        return std::nullopt;
    }
    engine::Log::SetAlreadyShown(trial.errors);
    return o.scene;
}

int Run(const Options& o, std::uint64_t seed) {
    bool windowed = !o.headless;
    std::optional<std::string> start = StartScene(o);
    if (!start) return 1;
    if (*start != o.scene) {
        Options instead = o;
        instead.scene = *start;
        return Run(instead, seed);
    }
    bool draws = windowed || !o.screenshot.empty() || o.renderAllFrames;
    // Nothing here reads back what was played; remembered, it would grow for as long as the run.
    engine::Audio::SetBackend(std::make_unique<engine::SilentAudio>(false));
    engine::World world(engine::WorldSettings{.fixedTimeStep = !windowed});
    engine::SceneFiles scenes;
    world.SetSceneSource(&scenes);
    engine::RenderList::Of(world);  // made now, not by the first sprite in the middle of a frame
    engine::Input& input = engine::Input::Of(world);
    {
        // The player's bindings from the settings; a --bindings file still wins for its run.
        std::vector<std::string> errors;
        game::ControlSettings::ApplyTo(input.bindings(), &errors);
        for (const std::string& e : errors) engine::Log::Error(e);
    }
    if (!o.bindings.empty()) {
        // A bad entry keeps that action's default; the rest of the file still counts.
        std::vector<std::string> errors;
        input.bindings().LoadFile(o.bindings, &errors);
        game::ControlSettings::KeepsBindings() = false;
        for (const std::string& e : errors) engine::Log::Error(e);
    }
    if (o.debug) game::PlayerController::BindDebugKeys(input.bindings());
    if (!o.replay.empty()) {
        engine::RecordingHeader header;
        if (!input.StartReplay(o.replay, &header)) return 1;
        seed = header.seed;
        engine::Random::InitState(seed);  // the recording's seed replays the same run
        // Played with the options it was recorded with, whatever this player has set.
        game::GameSettings::Current().SetPlayOptions(header.options);
    }
    if (!o.record.empty() &&
        !input.StartRecording(o.record, {.seed = seed, .scene = o.scene, .language = engine::Localization::Language(),
                                         .platform = PlatformName(),
                                         .options = game::GameSettings::Current().PlayOptions()}))
        return 1;

    engine::Renderer2D* renderer = nullptr;
    if (draws) {
        // Headless, only the screenshot's frame is drawn, unless every frame is to be measured.
        renderer = &world.AddModule<engine::Renderer2D>(engine::RenderSettings{
            .width = o.width, .height = o.height, .headless = !windowed, .drawEveryFrame = windowed || o.renderAllFrames});
        if (!renderer->ok()) return 1;
    }
    if (windowed) {
        if (auto mixer = engine::MixerAudio::Open()) engine::Audio::SetBackend(std::move(mixer));
        engine::SdlInput::OpenControllers();
    }
    game::GameSettings::Apply();

    // The game's coordinator comes up with the first scene; without it there is no game.
    if (!game::GameManager::instance()) {
        engine::Log::Error("The game can't start: the template ", game::GameManager::ResourcePath,
                           " (content/Resources/", game::GameManager::ResourcePath,
                           ".json) did not load; its errors are above");
        engine::Audio::SetBackend(nullptr);
        return 1;
    }

    // The first scene goes the way every later one does, through the scene loader: the
    // listeners hear of it, the touch controls come up on a phone, and the hero steps out of
    // the arrival door and gets its control. A scene of another name (a test room) is loaded
    // as it is.
    // The designers' overlay lives for the whole run, across floors; F3 switches it in a window.
    game::EnemyDebugOverlay::Install(world, o.debugOverlay);

    std::shared_ptr<engine::AsyncOperation> load;
    game::SceneHelper* helper = game::SceneHelper::instance();
    auto sceneId = engine::EnumFromName<game::SceneId>(o.scene);
    if (helper && sceneId) {
        helper->LoadScene(*sceneId);
    } else {
        load = world.LoadSceneAsync(o.scene);
    }

    // A headless run is bounded: by --frames, a replay's length, or 600 frames.
    int frames = o.frames >= 0 ? o.frames : (windowed || input.replaying() ? -1 : 600);
    std::ofstream heroPath;  // the hero's way, for the floor map tool
    if (!o.heroPath.empty()) {
        heroPath.open(o.heroPath, std::ios::trunc);
        if (!heroPath) {
            engine::Log::Error("Couldn't write the hero's path to ", o.heroPath);
            return 1;
        }
    }
    auto last = std::chrono::steady_clock::now();
    bool checkedScene = false;
    int status = 0;
    for (int i = 0; frames < 0 || i < frames; ++i) {
        if (windowed) {
            engine::SdlInput::PumpEvents(input, &renderer->window());
            game::GameSettings::FollowWindowFocus(input.windowFocused());
            game::GameSettings::Current().fullscreen = renderer->window().fullscreen();  // F11 switches it too
            auto now = std::chrono::steady_clock::now();
            // While the pause menu is open no game time passes: nothing moves, falls or
            // waits out a timer, and the menu still answers.
            world.Frame(game::PauseMenu::GamePaused() ? 0.0 : std::chrono::duration<double>(now - last).count());
            last = now;
        } else {
            world.Frame();
        }
        if (heroPath.is_open()) {
            if (engine::GameObject* hero = world.Find("Hero")) {
                const engine::Vector3 p = hero->transform()->position();
                heroPath << world.activeScene()->name() << ' ' << p.x << ' ' << p.y << '\n';
            }
        }
        bool arrived = load ? load->isDone : world.activeScene()->name() == o.scene;
        if (arrived && !checkedScene) {
            checkedScene = true;
            engine::Log::SetAlreadyShown({});  // the trial's errors were all the load's
            if (load && !load->succeeded) {
                engine::Log::Error("The scene ", o.scene, " couldn't be loaded; its errors are above");
                status = 1;
                break;
            }
            if (renderer && !engine::Camera::main()) {
                engine::Log::Error("The scene ", o.scene, " has no camera, so there is nothing to show (",
                                   "scenes to play: ", Joined(PlayableScenes()), ")");
                status = 1;
                break;
            }
        }
        if (engine::Application::quitRequested()) break;
        if (input.replaying() && input.replayFinished() && o.frames < 0) break;
    }
    if (status == 0 && !o.screenshot.empty()) {
        std::optional<engine::Image> shot = renderer->Capture();
        std::string error = "nothing was drawn";
        if (!shot || !shot->SavePng(o.screenshot, &error)) {
            engine::Log::Error("Couldn't save the screenshot ", o.screenshot, ": ", error);
            status = 1;
        }
    }
    if (status == 0) {
        engine::Log::Info("Ran ", world.frameCount(), " frames in ", world.activeScene()->name(), " (", world.time(),
                          " s of game time)");
        if (engine::GameObject* hero = world.Find("Hero")) {
            engine::Vector3 p = hero->transform()->position();
            engine::Log::Info("Hero at ", p.x, ", ", p.y);
        }
        // A screenshot draws its frame once more, after the run's own.
        if (renderer) engine::Log::Info("Drew ", renderer->framesDrawn(), renderer->framesDrawn() == 1 ? " frame" : " frames");
    }
    engine::Audio::SetBackend(nullptr);
    // Saves still on their way to the disk are waited for; a run that could not save fails.
    engine::GameService::Instance().StoreChanges();
    engine::FileWriter::Flush();
    if (std::vector<std::string> failed = engine::FileWriter::Failures(); !failed.empty()) {
        engine::Log::Error("The run couldn't save: ", failed.size(), failed.size() == 1 ? " write" : " writes",
                           " failed, the first: ", failed.front());
        status = 1;
    }
    return status;
}

// What is wrong with the words after `save`: no command, or one that is not a command.
std::string SaveCommandError(const CLI::App& save) {
    std::vector<std::string> extras = save.remaining(true);
    std::vector<std::string> commands;
    bool given = false;
    for (const CLI::App* sub : save.get_subcommands({})) {
        commands.push_back(sub->get_name());
        given = given || sub->parsed();
    }
    if (!extras.empty())
        return given ? "save: the following argument was not expected: " + extras.front()
                     : "save: no command is called " + extras.front() + " (commands: " + Joined(commands) + ")";
    if (!given) return "save: A subcommand is required (commands: " + Joined(commands) + ")";
    return {};
}

// Looks for the help flags ahead of CLI11, since the scene list has to be in the option's text
// before parsing. Building that list loads every scene, which an ordinary start shouldn't pay for.
bool AskedForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    game::RegisterGameTypes(engine::TypeRegistry::Global());
    std::string sceneHelp = "Scene to start in (default MainScreen, the main menu";
    if (AskedForHelp(argc, argv)) sceneHelp += "; scenes: " + Joined(PlayableScenes());
    sceneHelp += "; --list-scenes prints them)";

    CLI::App app{"Nightspire: climb the tower floor by floor."};
    Options o;
    app.add_flag("--headless", o.headless, "Run without a window or sound, with a fixed 1/60 s step");
    app.add_option("--frames", o.frames, "Stop after N frames (1 or more)")->check(WholeNumber(1, 100'000'000));
    app.add_option("--seed", o.seed, "Seed of the random source, to replay a run")
        ->check(WholeNumber(0, std::numeric_limits<long long>::max()));
    app.add_option("--log", o.logFile, "Log file (empty: stderr only)");
    app.add_option("--scene", o.scene, sceneHelp);
    app.add_flag("--list-scenes", o.listScenes, "Print the scenes there are to play, then exit");
    app.add_option("--screenshot", o.screenshot, "Save the last frame as a PNG file");
    app.add_flag("--render-all-frames", o.renderAllFrames,
                 "Headless: draw every frame, not only the screenshot's (to measure drawing)");
    app.add_flag("--debug-overlay", o.debugOverlay,
                 "Show each enemy's state, vision and attack areas and probes (F3 in a window)");
    app.add_flag("--debug", o.debug, "Debug keys: C swings a test weapon in front of the hero");
    app.add_option("--width", o.width, "Window width in pixels")->check(WholeNumber(160, 7680));
    app.add_option("--height", o.height, "Window height in pixels")->check(WholeNumber(120, 4320));
    app.add_option("--record", o.record, "Record the run's input to FILE");
    app.add_option("--replay", o.replay, "Replay the input recorded in FILE (with its seed; to its end)")
        ->check(CLI::ExistingFile);
    app.add_option("--hero-path", o.heroPath, "Write the hero's position every frame (scene x y) to FILE");
    app.add_option("--bindings", o.bindings, "Key and controller bindings file (JSON)")->check(CLI::ExistingFile);
    app.add_option("--platform", o.platform, "Play as on another platform: android (touch controls) or pc")
        ->check(CLI::IsMember({"android", "pc"}, CLI::ignore_case));
    app.add_option("--language", o.language,
                   "Language of the texts (English, Spanish; default: the system's preferred language)")
        ->check(KnownLanguage());
    app.add_option("--export-editor-types", o.exportTypes,
                   "Write the game's classes and their fields for the level editor to FILE, then exit");
    app.add_option("--export-object-types", o.exportObjectTypes,
                   "Write an object type per template, with the fields a map may set on it, for the level editor "
                   "to FILE, then exit");
    std::string dataDir, settingsFile;
    app.add_option("--settings", settingsFile,
                   "Settings file to read and write (default: settings.json in the data folder)");
    const char* dataDirHelp =
        "Folder of the save slots (default: the platform's data folder; a headless run uses a temporary one)";
    app.add_option("--data-dir", dataDir, dataDirHelp);
    app::SaveToolOptions tool;
    CLI::App* saveCmd = app.add_subcommand("save", "Look at and change the save slots");
    saveCmd->allow_extras();  // a word that is no command is named by SaveCommandError
    saveCmd->add_option("--data-dir", dataDir, dataDirHelp);
    CLI::App* slotsCmd = saveCmd->add_subcommand("slots", "Print the three slots' summaries");
    CLI::App* dumpCmd = saveCmd->add_subcommand("dump", "Print a save file's object graph as JSON");
    dumpCmd->add_option("FILE", tool.dumpFile, "The file")->required()->check(CLI::ExistingFile);
    CLI::App* setCmd = saveCmd->add_subcommand("set", "Write a slot's variables");
    setCmd->add_option("--slot", tool.slot, "Slot 0, 1 or 2")->required()->check(WholeNumber(0, 2));
    setCmd->add_option("--scene", tool.scene, "The floor to continue from (Floor1 ...)");
    setCmd->add_option("--score", tool.score, "Score")->check(WholeNumber(0, std::numeric_limits<int>::max()));
    setCmd->add_option("--time", tool.time, "Time played, seconds")->check(NonNegativeSeconds());
    setCmd->add_option("--deaths", tool.deaths, "Number of deaths")->check(WholeNumber(0, std::numeric_limits<int>::max()));
    for (CLI::App* sub : {slotsCmd, dumpCmd, setCmd}) sub->add_option("--data-dir", dataDir, dataDirHelp);
    CLI::App* settingsCmd = app.add_subcommand("settings", "Look at the settings file");
    CLI::App* settingsShowCmd = settingsCmd->add_subcommand("show", "Print the settings in force and the file they come from");
    settingsCmd->require_subcommand(1);
    for (CLI::App* sub : {settingsCmd, settingsShowCmd}) {
        sub->add_option("--data-dir", dataDir, dataDirHelp);
        sub->add_option("--settings", settingsFile, "Settings file (default: settings.json in the data folder)");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return UsageError;
    }
    if (!dataDir.empty()) engine::DataFolder::SetRoot(dataDir);
    if (!settingsFile.empty()) game::GameSettings::SetPath(settingsFile);

    if (settingsShowCmd->parsed()) {
        // Only reads: a damaged file is named, not moved aside.
        game::GameSettings::LoadResult read = game::GameSettings::Read(game::GameSettings::Path());
        for (const std::string& e : read.errors) std::cerr << e << "\n";
        std::cout << "# " << game::GameSettings::Path() << "\n" << read.settings.ToJson().dump(2) << "\n";
        return 0;
    }

    if (saveCmd->parsed()) {
        if (std::string error = SaveCommandError(*saveCmd); !error.empty()) {
            std::cerr << error << "\nRun with --help for more information.\n";
            return UsageError;
        }
        // The tool prints its own answers and keeps no log file unless asked to.
        engine::Log::SetMinimumStderrLevel(engine::LogLevel::Error);
        if (app.count("--log") && !o.logFile.empty() && !engine::Log::SetFile(o.logFile))
            std::cerr << "Couldn't open the log file " << o.logFile << "\n";
        const char* command = slotsCmd->parsed() ? "slots" : dumpCmd->parsed() ? "dump" : "set";
        if (!dumpCmd->parsed()) engine::DataFolder::RemoveStaleTemporaries();
        return app::SaveTool::Run(command, tool);
    }
    if (o.listScenes) {
        for (const std::string& name : PlayableScenes()) std::cout << name << "\n";
        return 0;
    }
    if (!o.logFile.empty() && !engine::Log::SetFile(o.logFile))
        engine::Log::Error("Couldn't open the log file ", o.logFile);
    if (!o.exportTypes.empty() || !o.exportObjectTypes.empty()) {
        auto write = [](const std::string& file, const engine::Json& types) {
            if (file.empty()) return true;
            std::ofstream out(file);
            out << types.dump(2) << '\n';
            if (!out) engine::Log::Error("Couldn't write ", file);
            return static_cast<bool>(out);
        };
        bool ok = write(o.exportTypes, engine::EditorTypes::Export(engine::TypeRegistry::Global()));
        if (!o.exportObjectTypes.empty()) {
            std::vector<std::string> errors;
            ok = write(o.exportObjectTypes, engine::EditorTypes::ExportObjectTypes(engine::TypeRegistry::Global(), &errors)) && ok;
            for (const std::string& e : errors) engine::Log::Error(e);
            ok = ok && errors.empty();
        }
        return ok ? 0 : 1;
    }
    if (!o.replay.empty())
        if (std::optional<int> end = TakeReplayStart(o, app.count("--scene") > 0)) return *end;
    if (!engine::SceneFiles().HasScene(o.scene)) {
        std::cerr << "--scene: no scene is called " << o.scene << " (scenes: " << Joined(PlayableScenes()) << ")\n";
        return UsageError;
    }
    std::uint64_t seed = app.count("--seed") ? o.seed : static_cast<std::uint64_t>(std::time(nullptr));
    engine::Random::InitState(seed);
    if (!o.platform.empty())
        engine::Application::ForcePlatform(o.platform == "android" || o.platform == "Android"
                                               ? engine::RuntimePlatform::Android
                                               : engine::RuntimePlatform::WindowsPlayer);
    if (!o.language.empty()) engine::Localization::SetLanguage(o.language);
    // A headless run (a screenshot, a replay) plays in saves of its own, so it never overwrites
    // a player's slots; --data-dir (or NIGHTSPIRE_DATA_DIR) names a folder to keep them in.
    std::filesystem::path scratch;
    const char* envDir = std::getenv("NIGHTSPIRE_DATA_DIR");
    if (o.headless && dataDir.empty() && !(envDir && *envDir)) {
        std::error_code error;
        std::filesystem::path folder = std::filesystem::temp_directory_path(error) /
                                       ("nightspire-headless-" + std::to_string(std::random_device{}()));
        if (!error && std::filesystem::create_directory(folder, error)) {
            scratch = folder;
            engine::DataFolder::SetRoot(folder.string());
        }
    }
    engine::DataFolder::RemoveStaleTemporaries();  // left by a killed run
    game::GameSettings::Load();
    int result = Run(o, seed);
    if (!scratch.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
    return result;
}
