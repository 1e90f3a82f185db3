// The executable as a player or tester runs it: bad command lines and failures give a
// clear message and a non-zero exit; the save tool says what it did.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/BuiltGame.h"
#include "engine/content/ContentPaths.h"
#include "engine/render/Image.h"

namespace fs = std::filesystem;
using testing_support::GameExecutable;
using testing_support::ShellQuoted;

namespace {

// Runs the built executable through the shell and checks its exit code and its combined output.
// The fixture gives a test a fresh folder, Run turns an argument list into a command line executed
// from that folder, and the Result it returns is compared with a table of cases or with the files
// the run left behind. Tests that need damaged content, saves or settings write them into the
// folder first and point the game there with an option or an environment variable. Each Run
// overwrites the same out.txt, so only the returned Result keeps an earlier run's output.
struct Result {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Owns one scratch folder, which is also the working directory of every run. A relative name in a
// test's arguments, such as x.png, therefore lands there and goes away with it.
class CommandLine : public ::testing::Test {
protected:
    // The process id in the folder's name keeps test processes running side by side apart. Ids
    // come round again, so a folder left by a killed run is removed first. After a skip googletest
    // still calls TearDown; dir_ is empty then, and removing an empty path does nothing.
    void SetUp() override {
        if (!fs::exists(GameExecutable())) GTEST_SKIP() << "the executable is not built: " << GameExecutable();
        dir_ = fs::temp_directory_path() / ("nightspire-cli-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code remove_all doesn't throw, so a file that can't be deleted doesn't
        // fail a test that passed.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Each argument is quoted on its own, so spaces and quotes reach the game as written. env is
    // pasted in unquoted, which lets it hold several assignments parted by spaces; the caller
    // quotes any value that needs it.
    Result Run(const std::vector<std::string>& args, const std::string& env = "") {
        // Built up piece by piece: GCC 12 warns falsely on a literal added to a temporary string.
        std::string cmd = "cd ";
        cmd += ShellQuoted(dir_.string());
        // The off-screen and dummy drivers let runs without --headless open their window on a
        // machine with no display or sound. The caller's env comes after these and so wins if it
        // sets the same variable.
        cmd += " && env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
        cmd += env + " " + ShellQuoted(GameExecutable());
        for (const std::string& a : args) {
            cmd += ' ';
            cmd += ShellQuoted(a);
        }
        std::string out = (dir_ / "out.txt").string();
        // The order of the redirections matters: stdout goes to the file first and stderr then
        // follows it there. The other way round stderr would stay on the test's own output and the
        // messages would be missing from r.output.
        int status = std::system((cmd + " >" + ShellQuoted(out) + " 2>&1").c_str());
        Result r;
        // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as
        // 512, and WEXITSTATUS gives the 2 back. If the shell didn't exit normally the result is
        // -1, which no real exit code (0 to 255) equals.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(out);
        std::stringstream ss;
        ss << in.rdbuf();
        r.output = ss.str();
        return r;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Makes missing parent folders, so "data/Slot2/2.dat" works as a name. The stream is a
    // temporary: it is flushed and closed at the end of the statement, before any Run that follows
    // reads the file.
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    fs::path dir_;
};

// The search moves on by one character after a match, so overlapping matches count: "aa" is found
// twice in "aaa". The tests use it where a message must appear exactly once, which a plain find
// can't tell.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(CommandLine, BadCommandLinesAreRefusedWithWhatIsWrong) {
    Write("empty.dat", "");
    // A plain file where a folder is needed: --data-dir afile/saves below can't be created,
    // whatever rights the tests run with.
    Write("afile", "not a folder");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    };
    // In these rows 2 means the command line was refused and 1 that an accepted command failed at
    // its work. The 23-digit frame count is too big for a 64-bit integer and must still be called
    // out of range, not "not a whole number". The last row is the counterpart that succeeds, with
    // exit code 0.
    const std::vector<Case> cases = {
        {{"--frames", "-5"}, 2, "--frames: -5 is out of range (1 to 100000000)"},
        {{"--frames", "abc"}, 2, "--frames: \"abc\" is not a whole number"},
        {{"--frames", "0"}, 2, "--frames: 0 is out of range"},
        {{"--frames", "99999999999999999999999"}, 2, "is out of range (1 to 100000000)"},
        {{"--width", "wide"}, 2, "--width: \"wide\" is not a whole number"},
        {{"--seed", "-1"}, 2, "--seed: -1 is out of range"},
        {{"--scene", "Nowhere", "--headless"}, 2, "no scene is called Nowhere"},
        {{"--headless", "--frames", "2", "--scene", "TestFloor", "--screenshot", "x.png", "--log", ""}, 1,
         "The scene TestFloor has no camera"},
        {{"save", "set", "--slot", "2", "--data-dir", "."}, 2, "nothing to write"},
        {{"save", "set", "--slot", "0", "--score", "-3"}, 2, "--score: -3 is out of range (0 or more)"},
        {{"save", "set", "--slot", "3", "--score", "1"}, 2, "--slot: 3 is out of range (0 to 2)"},
        {{"save", "set", "--slot", "0", "--time", "soon"}, 2, "--time: \"soon\" is not a number"},
        {{"save", "set", "--slot", "0", "--deaths", "-1"}, 2, "--deaths: -1 is out of range"},
        {{"save", "set", "--slot", "0", "--scene", "Roof"}, 2, "save set: --scene: no scene is called Roof (scenes: MainScreen, Floor1"},
        {{"save", "set", "--slot", "0", "--scene", "Floor200"}, 2, "no scene is called Floor200"},
        {{"save", "set", "--slot", "0", "--scene", "TestFloor"}, 2, "TestFloor is no scene a game continues from"},
        {{"save", "bogus"}, 2, "save: no command is called bogus (commands: slots, dump, set)"},
        {{"save", "slots", "bogus"}, 2, "not expected: bogus"},
        {{"--language", "Klingon", "--headless", "--frames", "2"}, 2,
         "--language: no language is called \"Klingon\" (languages: English, Spanish)"},
        {{"save", "set", "--slot", "0", "--score", "5", "--data-dir", "afile/saves"}, 1, "afile/saves/Slot0/2.dat"},
        {{"save", "dump", "empty.dat"}, 1, "empty.dat: the file is empty"},
        {{"save", "dump", "missing.dat"}, 2, "missing.dat"},
        {{"save"}, 2, "A subcommand is required"},
        {{"--language", "Spanish", "--headless", "--frames", "2", "--log", ""}, 0, "Ran 2 frames"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        // Rows without --data-dir still stay inside the test's folder, even if a bad value were
        // accepted by mistake. The afile/saves row also shows that the option wins over this
        // variable, since its message names the option's path.
        Result r = Run(c.args, "NIGHTSPIRE_DATA_DIR=" + ShellQuoted(dir_.string()));
        EXPECT_EQ(r.exitCode, c.exitCode) << line << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << line << "\nsays:\n" << r.output;
        // A correct message buried in a full usage text would pass the two checks above; the size
        // limit catches that.
        EXPECT_LT(r.output.size(), 600u) << line << ": a short message\n" << r.output;
    }
}

TEST_F(CommandLine, TheSaveToolSaysWhatItWroteAndShowsDamage) {
    std::string data = Path("data");
    // The folder option is taken after the subcommand as well as before it.
    Result set = Run({"save", "set", "--data-dir", data, "--slot", "1", "--score", "500", "--deaths", "2"});
    ASSERT_EQ(set.exitCode, 0) << set.output;
    EXPECT_NE(set.output.find("Slot1: score 500 (" + data + "/Slot1/2.dat)"), std::string::npos) << set.output;
    EXPECT_NE(set.output.find("Slot1: deaths 2"), std::string::npos) << set.output;
    Result before = Run({"--data-dir", data, "save", "set", "--slot", "2", "--scene", "Floor3"});
    ASSERT_EQ(before.exitCode, 0) << before.output;
    // Only the score file is spoiled. The scene file beside it still says Floor3, so the slot is
    // half readable, and the listing must call it damaged and not show the half it can read.
    Write("data/Slot2/2.dat", "garbage");
    Result slots = Run({"save", "slots", "--data-dir", data});
    ASSERT_EQ(slots.exitCode, 0) << slots.output;
    EXPECT_NE(slots.output.find("Slot0: empty"), std::string::npos) << slots.output;
    // Scene and time were never set for this slot: the listing fills in Floor1 and 0 s.
    EXPECT_NE(slots.output.find("Slot1: Floor1, score 500, time 0 s, deaths 2"), std::string::npos) << slots.output;
    EXPECT_NE(slots.output.find("Slot2: damaged"), std::string::npos) << slots.output;
    EXPECT_NE(slots.output.find(data + "/Slot2/2.dat"), std::string::npos) << "names the file\n" << slots.output;
    EXPECT_EQ(slots.output.find("Floor3"), std::string::npos) << "a damaged slot is not shown as a game\n" << slots.output;
    Result dump = Run({"save", "dump", data + "/Slot1/2.dat"});
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("500"), std::string::npos) << dump.output;
}

TEST_F(CommandLine, HelpAndTheSceneListOfferOnlyScenesThatShowSomething) {
    Result list = Run({"--list-scenes"});
    ASSERT_EQ(list.exitCode, 0) << list.output;
    // The main menu, where the game starts, and the floors; not the test room without a camera.
    EXPECT_NE(list.output.find("MainScreen"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("Floor1"), std::string::npos) << list.output;
    // TestFloor is still a name --scene knows, as the camera row in the table of bad command lines
    // shows; it is just not offered.
    EXPECT_EQ(list.output.find("TestFloor"), std::string::npos) << list.output;
    Result help = Run({"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.output;
    EXPECT_NE(help.output.find("--list-scenes"), std::string::npos);
    EXPECT_NE(help.output.find("default MainScreen"), std::string::npos) << help.output;
    EXPECT_EQ(help.output.find("TestFloor"), std::string::npos) << help.output;
}

// The length of 45 is chosen to differ from the 600 frames a headless run takes without --frames,
// so "Ran 45 frames" can only come from the recording. The last run shows that an explicit
// --frames cuts the replay short.
TEST_F(CommandLine, AReplayRunsToItsEndUnlessFramesSaysOtherwise) {
    std::string rec = Path("run.rec");
    Result record = Run({"--headless", "--frames", "45", "--record", rec, "--log", ""});
    ASSERT_EQ(record.exitCode, 0) << record.output;
    Result replay = Run({"--headless", "--replay", rec, "--log", ""});
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(replay.output.find("Ran 45 frames"), std::string::npos) << replay.output;
    Result shorter = Run({"--headless", "--replay", rec, "--frames", "10", "--log", ""});
    EXPECT_NE(shorter.output.find("Ran 10 frames"), std::string::npos) << shorter.output;
}

// Headless, a run draws what it is asked to: every frame with --render-all-frames, with a
// screenshot or without, else the screenshot's frame alone, and nothing for a plain run. A
// window draws every frame. Under the sanitizer each ends clean (exit 0) with leaks checked,
// the window's GL driver included.
TEST_F(CommandLine, RunsDrawTheFramesTheyAreAskedFor) {
    struct Case {
        std::vector<std::string> args;
        std::string says;  // empty: no frame drawn at all
    };
    // The screenshot is a draw of its own, hence 41 with all 40 frames drawn and 1 without them.
    // The line break after "Drew 1 frame" makes the check fail on "Drew 1 frames".
    const std::vector<Case> cases = {
        {{"--headless", "--render-all-frames"}, "Drew 40 frames"},
        {{"--headless", "--render-all-frames", "--screenshot", "all.png"}, "Drew 41 frames"},
        {{"--headless", "--screenshot", "one.png"}, "Drew 1 frame\n"},
        {{"--headless"}, ""},
        {{}, "Drew 40 frames"},  // a window, on the off-screen driver
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        for (const char* a : {"--frames", "40", "--log", ""}) args.push_back(a);
        Result r = Run(args);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        // An empty text is found in any output, so the case where nothing may be drawn needs the
        // opposite check.
        if (c.says.empty())
            EXPECT_EQ(r.output.find("Drew"), std::string::npos) << r.output;
        else
            EXPECT_NE(r.output.find(c.says), std::string::npos) << c.says << "\n" << r.output;
    }
    EXPECT_TRUE(fs::exists(Path("all.png")) && fs::exists(Path("one.png")));
}

// A headless run plays a floor in saves of its own; the player's data folder stays as it was,
// and --data-dir keeps the run's saves where it says.
TEST_F(CommandLine, AHeadlessRunLeavesThePlayersSavesAlone) {
    // Both variables lead into the test's folder, so the place where the platform would keep the
    // player's data can be looked at, and the real one of whoever runs the tests is not involved.
    const std::string home = "HOME=" + Path("home") + " XDG_DATA_HOME=" + Path("home/data") + " NIGHTSPIRE_DATA_DIR=";
    Result run = Run({"--headless", "--frames", "120", "--scene", "Floor2", "--log", ""}, home);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(Path("home/data/Nightspire"))) << "the platform's data folder was written";
    Result kept = Run({"--headless", "--frames", "120", "--scene", "Floor2", "--data-dir", Path("saves"), "--log", ""}, home);
    ASSERT_EQ(kept.exitCode, 0) << kept.output;
    // The counterpart of the check above: the same floor and frame count do write a save when told
    // where, so the untouched data folder isn't just a run that had nothing to save.
    EXPECT_TRUE(fs::exists(Path("saves/Slot0"))) << kept.output;
}

TEST_F(CommandLine, BadBindingsAreNamedOnceAndTheRunGoesOn) {
    // One mistake of each kind: a known button with a misspelt key, and an unknown button with a
    // proper key.
    Write("keys.json", R"({"buttons": {"Jump": ["Spaec"], "Dash": ["D"]}})");
    Result r = Run({"--headless", "--frames", "5", "--bindings", Path("keys.json"), "--log", ""});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Exactly one, though the run lasts five frames: a message repeated each frame or each time
    // the bindings are read would count higher.
    EXPECT_EQ(Occurrences(r.output, "no key is called \"Spaec\""), 1u) << r.output;
    EXPECT_EQ(Occurrences(r.output, "no button is called \"Dash\""), 1u) << r.output;
}

// Without its coordinator's template the game cannot start: one clear message, exit 1.
TEST_F(CommandLine, ABrokenGameManagerTemplateEndsTheRunWithOneMessage) {
    fs::path content = dir_ / "content";
    // The whole content is copied because the test spoils a file in it; the real content is shared
    // with the other tests.
    fs::copy(engine::ContentPaths::Root(), content, fs::copy_options::recursive);
    std::ofstream(content / "Resources/Game/GameManager.json") << R"({"name": "GameManager", "components": [ {"type": )";
    Result r = Run({"--headless", "--frames", "30", "--log", ""}, "NIGHTSPIRE_CONTENT=" + ShellQuoted(content.string()));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("The game can't start"), std::string::npos) << r.output;
    EXPECT_EQ(Occurrences(r.output, "GameManager.json: not valid JSON"), 1u) << r.output;
}

// Every save file that `save dump` could not read makes its slot damaged in `save slots`,
// with the reason; a folder, a pipe or a device in a file's place is never read.
TEST_F(CommandLine, TheSlotsShowEveryFileTheyCannotReadAsDamagedWithTheReason) {
    // damage gets the paths of the slot's score file (2.dat) and scene file (1.dat) and spoils one
    // of them; says is the reason the listing must give.
    struct Case {
        std::string name;
        std::function<void(const fs::path& scoreFile, const fs::path& sceneFile)> damage;
        std::string says;
    };
    // The scene file holds a boxed enumeration: its value is the four bytes before the end mark.
    auto sceneNumber = [](int number) {
        // number is captured by value because the returned function outlives the call that made
        // it.
        return [number](const fs::path&, const fs::path& scene) {
            std::ifstream in(scene, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), {});
            in.close();
            // A failed ASSERT leaves only this inner function, not the test. It guards the index
            // below, which would run off the front of a file shorter than 5 bytes.
            ASSERT_GE(bytes.size(), 5u);
            // Writes the number lowest byte first and leaves the last byte, the end mark, alone.
            // For 999, which is 0x3E7, the four bytes become E7 03 00 00.
            for (int i = 0; i < 4; ++i) bytes[bytes.size() - 5 + i] = static_cast<char>((number >> (8 * i)) & 0xff);
            std::ofstream(scene, std::ios::binary) << bytes;
        };
    };
    // Several of these would hang a reader that simply opened the file: a pipe waits for a writer,
    // and /dev/zero and /dev/urandom never end. The link targets are relative, so they are looked
    // up beside the link: gone.dat doesn't exist there, and 2.dat is the link itself. The huge
    // file has 2 << 20 = 2097152 bytes, twice the limit.
    const std::vector<Case> cases = {
        {"folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }, "2.dat is a folder, not a file"},
        {"pipe", [](const fs::path& f, const fs::path&) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "2.dat is a pipe, not a file"},
        {"zeros", [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/zero", f); },
         "2.dat is a device, not a file"},
        {"random", [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/urandom", f); },
         "2.dat is a device, not a file"},
        {"dangling", [](const fs::path& f, const fs::path&) { fs::create_symlink("gone.dat", f); },
         "2.dat: No such file or directory"},
        {"looping", [](const fs::path& f, const fs::path&) { fs::create_symlink("2.dat", f); },
         "2.dat: Too many levels of symbolic links"},
        {"huge", [](const fs::path& f, const fs::path&) { std::ofstream(f) << std::string(2 << 20, '\0'); },
         "2.dat is too large (more than 1048576 bytes)"},
        {"no scene", sceneNumber(999), "1.dat: the scene number 999 is no scene"},
    };
    for (const Case& c : cases) {
        std::string data = Path("data-" + c.name);
        ASSERT_EQ(Run({"save", "set", "--data-dir", data, "--slot", "1", "--scene", "Floor3", "--score", "7"}).exitCode, 0);
        fs::path score = fs::path(data) / "Slot1/2.dat", scene = fs::path(data) / "Slot1/1.dat";
        // The name must be free, since creating a folder, pipe or link fails where a file exists.
        // In the "no scene" row nothing takes its place; a slot without a score file counts as
        // score 0, as the last check of this test shows, so the scene number is the only damage
        // there.
        fs::remove(score);
        c.damage(score, scene);
        Result r = Run({"save", "slots", "--data-dir", data});
        // Damage is something the listing reports, not a failure of the command, so the exit code
        // stays 0.
        EXPECT_EQ(r.exitCode, 0) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find("Slot1: damaged\n"), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_EQ(r.output.find("Floor3"), std::string::npos) << c.name << ": a damaged slot is not shown as a game\n"
                                                              << r.output;
    }
    // A floor the tower has no map for yet is still a game: named, and said to be missing.
    std::string data = Path("data-high");
    ASSERT_EQ(Run({"save", "set", "--data-dir", data, "--slot", "0", "--scene", "Floor3"}).exitCode, 0);
    // The function ignores its first path, so an empty one will do. Unlike 999, 200 is a scene
    // number with a name.
    sceneNumber(200)({}, fs::path(data) / "Slot0/1.dat");
    Result high = Run({"save", "slots", "--data-dir", data});
    EXPECT_NE(high.output.find("Slot0: Floor200 (no such floor), score 0"), std::string::npos) << high.output;
}

// A floor that doesn't load, or loads with a broken animation, says so once in every mode;
// only a player in a window is taken on, to the main screen.
TEST_F(CommandLine, ABrokenFloorOrAnimationIsShownOnceAndTheExitCodeTellsTheTruth) {
    fs::path content = dir_ / "content";
    fs::copy(engine::ContentPaths::Root(), content, fs::copy_options::recursive);
    // Cuts a file to its first bytes, which leaves JSON that stops midway. The file is read whole
    // and closed before it is opened for writing, as opening it with trunc empties it. If the file
    // were no longer than bytes, substr would return all of it and nothing would be broken.
    auto truncate = [&](const std::string& file, std::size_t bytes) {
        std::ifstream in(content / file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        in.close();
        std::ofstream(content / file, std::ios::binary | std::ios::trunc) << text.substr(0, bytes);
    };
    truncate("Scenes/Floor2.tmj", 3000);
    // Both files are broken for all rows. The Floor2 rows look for the floor's error; the Floor1
    // rows load a sound floor and meet the hero's.
    truncate("Animations/hero.json", 200);
    const std::string env = "NIGHTSPIRE_CONTENT=" + ShellQuoted(content.string());
    const std::string floorError = "Floor2.tmj: not valid JSON", heroError = "hero.json: not valid JSON";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string once, says;
    };
    // A floor that can't be loaded ends a headless run with 1, while the windowed row goes on to
    // the main screen and ends with 0. A broken animation doesn't stop the run: all 90 frames are
    // played and the exit code is 0.
    const std::vector<Case> cases = {
        {{"--headless", "--scene", "Floor2"}, 1, floorError, "The scene Floor2 couldn't be loaded"},
        {{"--headless", "--scene", "Floor2", "--screenshot", "x.png"}, 1, floorError,
         "The scene Floor2 couldn't be loaded"},
        {{"--scene", "Floor2", "--frames", "30"}, 0, floorError, "starting at the main screen"},
        {{"--headless", "--scene", "Floor1", "--frames", "90"}, 0, heroError, "Ran 90 frames in Floor1"},
        {{"--headless", "--scene", "Floor1", "--frames", "90", "--screenshot", "x.png"}, 0, heroError,
         "Ran 90 frames in Floor1"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--log", Path("run.log")});
        // A window's renderer leaves the video driver's allocations behind, as a screenshot's does.
        Result r = Run(args, env + " ASAN_OPTIONS=detect_leaks=0");
        EXPECT_EQ(r.exitCode, c.exitCode) << line << "\n" << r.output;
        EXPECT_EQ(Occurrences(r.output, c.once), 1u) << line << ": once on stderr\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << line << "\n" << r.output;
        // A floor that failed to load has no camera either; that follow-on complaint would hide
        // the real cause.
        EXPECT_EQ(r.output.find("has no camera"), std::string::npos) << line << "\n" << r.output;
        std::ifstream in(Path("run.log"));
        std::string log((std::istreambuf_iterator<char>(in)), {});
        // The rows share run.log and several repeat the same error, so a count of 1 also requires
        // each run to start the log afresh.
        EXPECT_EQ(Occurrences(log, c.once), 1u) << line << ": once in the log\n" << log;
    }
}

// The options that change play are recorded with the run and replayed with it, whatever the
// replaying player has set; a recording older than them replays at full speed. The settings
// tool names a bad field with its file.
TEST_F(CommandLine, ARecordingPlaysWithTheOptionsItWasRecordedWith) {
    // A gameSpeed of 60 is 60 percent: 120 frames last 2 s at full speed, so 120 x 0.6 / 60 = 1.2
    // s of game time. The checks below tell by this figure which options were in force.
    Write("slow.json", R"({"version":1,"gameSpeed":60,"invincible":true})");
    Write("plain.json", R"({"version":1})");
    std::string rec = Path("slow.rec");
    Result record = Run({"--headless", "--settings", Path("slow.json"), "--frames", "120", "--record", rec, "--log", ""});
    ASSERT_EQ(record.exitCode, 0) << record.output;
    EXPECT_NE(record.output.find("(1.2 s of game time)"), std::string::npos) << record.output;
    std::ifstream in(rec);
    std::string header;
    // The first line of a recording is its JSON header. The switch that is true in the settings is
    // stored there as 1.
    std::getline(in, header);
    EXPECT_NE(header.find(R"("gameSpeed":60)"), std::string::npos) << header;
    EXPECT_NE(header.find(R"("invincible":1)"), std::string::npos) << header;

    // The replaying side has plain settings, which would give 2 s; 1.2 s shows that the recorded
    // speed was used.
    Result replay = Run({"--headless", "--settings", Path("plain.json"), "--replay", rec, "--log", ""});
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(replay.output.find("Ran 120 frames in MainScreen (1.2 s of game time)"), std::string::npos) << replay.output;

    const std::string walk = (fs::path(NIGHTSPIRE_SOURCE_ROOT) / "tests/fixtures/Floor1Walk.rec").string();
    // The reverse case: the player's settings are slow, but this recording holds no speed, so the
    // run takes the full 2 s. --frames stops it at 120 of its 2760 frames to match the figures
    // above.
    Result old = Run({"--headless", "--settings", Path("slow.json"), "--replay", walk, "--frames", "120", "--log", ""});
    ASSERT_EQ(old.exitCode, 0) << old.output;
    EXPECT_NE(old.output.find("(2 s of game time)"), std::string::npos) << old.output;

    Write("bad.json", R"({"version":1,"musicVolume":"loud"})");
    Result show = Run({"settings", "show", "--settings", Path("bad.json")});
    EXPECT_EQ(show.exitCode, 0) << show.output;
    EXPECT_NE(show.output.find(Path("bad.json") + ": field \"musicVolume\""), std::string::npos) << show.output;
    // The field with the wrong type is reported and replaced by 100, and the command still
    // succeeds.
    EXPECT_NE(show.output.find("\"musicVolume\": 100"), std::string::npos) << show.output;
}

// In a window (the off-screen driver), the window scale of the settings sizes the window to
// that multiple of the 640 x 360 view; "fit" leaves it at --width and --height.
TEST_F(CommandLine, TheWindowScaleSizesTheWindow) {
    struct Case {
        const char* settings;
        int width, height;
    };
    // Neither run passes --width or --height, so the second case, with scale 0 for "fit", shows
    // the default window of 1280 x 720. The two expected sizes differ, so a window that ignored
    // the setting would fail one of them.
    for (Case c : {Case{R"({"version":1,"windowScale":1})", 640, 360}, Case{R"({"version":1,"windowScale":0})", 1280, 720}}) {
        SCOPED_TRACE(c.settings);
        Write("window.json", c.settings);
        Result run = Run({"--settings", Path("window.json"), "--frames", "5", "--screenshot", Path("window.png"), "--log", ""});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::string error;
        // The window's size is read from the screenshot it saved. Load gives no image when it
        // fails, so the ASSERT must come before shot is used.
        std::optional<engine::Image> shot = engine::Image::Load(Path("window.png"), &error);
        ASSERT_TRUE(shot) << error;
        EXPECT_EQ(shot->width(), c.width);
        EXPECT_EQ(shot->height(), c.height);
    }
}
