// Every `./run ...` command the README shows is run here, as a tester would paste it, headless
// and with a data folder of its own: each ends with the exit code it should and says what it
// should. A command added to the README needs its line in the table below, and a line of the
// table whose command left the README goes with it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/BuiltGame.h"

namespace fs = std::filesystem;
using testing_support::GameExecutable;
using testing_support::ShellQuoted;

namespace {

const fs::path SourceRoot = NIGHTSPIRE_SOURCE_ROOT;

struct Expected {
    int exitCode;
    std::string line;  // a line the output holds (stdout and stderr together)
    std::string file;  // a file the command writes, relative to where it ran; optional
};

// The arguments after "./run", as the README writes them.
const std::map<std::string, Expected> Table = {
    {"", {0, "Ran 600 frames in MainScreen", ""}},
    {"save slots", {0, "Slot0: Floor3, score 500, time 120 s, deaths 1", ""}},
    {"save dump ~/.local/share/Nightspire/Nightspire/Slot0/2.dat", {0, "\"m_value\": 500", ""}},
    {"save set --slot 0 --scene Floor3 --score 500 --time 120 --deaths 1", {0, "Slot0: deaths 1", ""}},
    {"save slots --data-dir /tmp/saves", {0, "Slot0: empty", ""}},
    {"--list-scenes", {0, "Floor1", ""}},
    {"settings show", {0, "\"musicVolume\": 100", ""}},
    {"--export-editor-types types.json", {0, "", "types.json"}},
    {"--export-object-types objecttypes.json", {0, "", "objecttypes.json"}},
    {"--headless --frames 600 --screenshot shot.png", {0, "Ran 600 frames in MainScreen", "shot.png"}},
    {"--headless --replay tests/fixtures/Floor1Walk.rec", {0, "Ran 2760 frames in Floor1", ""}},
    {"--headless --replay tests/fixtures/Floor1ToFloor2.rec", {0, "Ran 3219 frames in Floor2", ""}},
    {"--headless --replay tests/fixtures/SpiderFight.rec", {0, "Ran 9178 frames in Floor6", ""}},
    {"--headless --scene Floor3 --frames 120 --screenshot title.png", {0, "Ran 120 frames in Floor3", "title.png"}},
};

// "./run ..." lines of the fenced blocks (without their comments) and `./run ...` spans of the text.
std::set<std::string> ReadmeCommands() {
    std::ifstream in(SourceRoot / "README.md");
    std::set<std::string> commands;
    auto add = [&](std::string command) {
        command = std::regex_replace(command, std::regex(R"(^\./run\s*|\s+$)"), "");
        commands.insert(command);
    };
    bool fenced = false;
    const std::regex span(R"(`(\./run(?:\s[^`]*)?)`)");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (fenced) {
            if (line.rfind("./run", 0) != 0 || (line.size() > 5 && line[5] != ' ')) continue;
            add(line.substr(0, line.find('#')));
            continue;
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), span); it != std::sregex_iterator(); ++it)
            add((*it)[1]);
    }
    return commands;
}

// The built game, run in a folder of its own with a data folder and a home of its own.
struct App {
    fs::path exe = GameExecutable();
    fs::path dir = fs::temp_directory_path() / ("nightspire-readme-" + std::to_string(::getpid()));
    fs::path data = dir / "data";
    App() {
        fs::remove_all(dir);
        fs::create_directories(dir / "home");
    }
    ~App() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs the game with `--headless --data-dir <data>` before the arguments, written as a
    // shell would take them. The exit code and what it wrote to stdout and stderr.
    std::pair<int, std::string> Run(const std::string& args) const {
        std::string cmd = "cd ";
        cmd += ShellQuoted(dir.string());
        cmd += " && env HOME=";
        cmd += ShellQuoted((dir / "home").string());
        cmd += " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ";
        cmd += ShellQuoted(exe.string()) + " --headless --data-dir " + ShellQuoted(data.string());
        cmd += " " + args + " >out.txt 2>&1";
        int status = std::system(cmd.c_str());
        std::stringstream out;
        out << std::ifstream(dir / "out.txt").rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out.str()};
    }
};

}  // namespace

TEST(ReadmeCommands, EveryCommandRunsWithTheExitCodeAndOutputItShould) {
    App app;
    if (!fs::exists(app.exe)) GTEST_SKIP() << "the executable is not built: " << app.exe;
    const std::set<std::string> commands = ReadmeCommands();
    ASSERT_GE(commands.size(), 5u) << "the README's commands were not found";
    for (const std::string& c : commands)
        EXPECT_TRUE(Table.count(c)) << "./run " << c << " is in the README: give it its line in the table";
    for (const auto& [c, expected] : Table)
        EXPECT_TRUE(commands.count(c)) << "./run " << c << " is no longer in the README: take it off the table";

    auto run = [&](const std::string& command) {
        std::string args = std::regex_replace(command, std::regex("~/\\.local/share/Nightspire/Nightspire/"),
                                              app.data.string() + "/");
        args = std::regex_replace(args, std::regex("/tmp/saves"), (app.dir / "other").string());
        args = std::regex_replace(args, std::regex("(^| )tests/"), "$1" + (SourceRoot / "tests").string() + "/");
        return app.Run(args);
    };
    // The saves the save tool's commands look at, as the README's `save set` leaves them; made
    // again before each, since the replays play into the same data folder (a floor door adds the
    // hero's points to the slot's score).
    const std::string saved = "save set --slot 0 --scene Floor3 --score 500 --time 120 --deaths 1";
    for (const auto& [command, expected] : Table) {
        if (!commands.count(command)) continue;
        SCOPED_TRACE("./run " + command);
        if (command.rfind("save ", 0) == 0) {
            ASSERT_EQ(run(saved).first, 0);
        }
        auto [code, output] = run(command);
        EXPECT_EQ(code, expected.exitCode) << output;
        EXPECT_NE(output.find(expected.line), std::string::npos) << output;
        if (!expected.file.empty()) {
            EXPECT_TRUE(fs::exists(app.dir / expected.file)) << expected.file;
        }
    }
}

// A recording starts where its run started; a --scene that says otherwise is a mistake of the
// command line, and a recording of the first version starts where --scene says.
TEST(ReadmeCommands, ARecordingKnowsWhereItStarts) {
    App app;
    if (!fs::exists(app.exe)) GTEST_SKIP() << "the executable is not built: " << app.exe;
    const std::string rec = ShellQuoted((app.dir / "floor2.rec").string());
    ASSERT_EQ(app.Run("--frames 400 --scene Floor2 --language Spanish --record " + rec).first, 0);
    struct Case {
        const char* args;
        int exitCode;
        const char* line;
    };
    const Case cases[] = {
        {"", 0, "Ran 400 frames in Floor2"},
        {"--scene Floor2 --language Spanish", 0, "Ran 400 frames in Floor2"},
        {"--scene Floor3", 2, "--scene: Floor3 disagrees with the recording"},
        {"--language English", 2, "--language: English disagrees with the recording"},
        {"--platform android", 2, "--platform: android disagrees with the recording"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        auto [code, output] = app.Run(std::string(c.args) + " --replay " + rec);
        EXPECT_EQ(code, c.exitCode) << output;
        EXPECT_NE(output.find(c.line), std::string::npos) << output;
    }
    // The first version had no start: the run starts where --scene says, by default the menu.
    std::string frames;
    {
        std::ifstream in(app.dir / "floor2.rec");
        std::string header;
        std::getline(in, header);
        std::stringstream rest;
        rest << in.rdbuf();
        frames = rest.str();
    }
    std::ofstream(app.dir / "old.rec") << "{\"format\":\"nightspire-input\",\"seed\":5,\"version\":1}\n" << frames;
    const std::string old = ShellQuoted((app.dir / "old.rec").string());
    EXPECT_NE(app.Run("--replay " + old).second.find("Ran 400 frames in MainScreen"), std::string::npos);
    EXPECT_NE(app.Run("--scene Floor3 --replay " + old).second.find("Ran 400 frames in Floor3"), std::string::npos);
    std::ofstream(app.dir / "new.rec") << "{\"format\":\"nightspire-input\",\"seed\":5,\"version\":9}\n" << frames;
    auto [code, output] = app.Run("--replay " + ShellQuoted((app.dir / "new.rec").string()));
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find("version 9 is not one this game reads"), std::string::npos) << output;
}
