// The built game and save tool and their saves: killed while saves are being written, every
// file is its old version or a whole new one, and the next start clears the killed writer's
// temporary files but not those of a program still running; a run waits for its saves at its
// end and fails when one could not be written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BuiltGame.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/World.h"
#include "engine/platform/GameService.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Nrbf.h"

namespace fs = std::filesystem;
using testing_support::GameExecutable;
using testing_support::ShellQuoted;
namespace nrbf = engine::nrbf;

namespace {

std::vector<std::uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// Starts the program with its output in `output` (or thrown away); only exec-safe calls after
// the fork.
pid_t Start(const std::vector<std::string>& args, const std::string& output = "/dev/null") {
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "NIGHTSPIRE_DATA_DIR=",
                                    "NIGHTSPIRE_CONTENT=" + engine::ContentPaths::Root()};
    if (const char* asan = std::getenv("ASAN_OPTIONS")) env.push_back(std::string("ASAN_OPTIONS=") + asan);
    std::vector<char*> argv, envp;
    std::string exe = GameExecutable();
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execve(exe.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class GameSaves : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(GameExecutable())) GTEST_SKIP() << "the executable is not built: " << GameExecutable();
        dir_ = fs::temp_directory_path() / ("nightspire-gamesaves-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        fs::remove(dir_.string() + ".out", ec);
    }

    // The versions a round starts from: every file the runs below write, with other values.
    void WriteOldFiles() {
        old_ = {
            {"Slot0/1.dat", nrbf::Write(nrbf::Graph::BoxedEnum("SceneId", 7, "Assembly-CSharp"))},
            {"Slot0/2.dat", nrbf::Write(nrbf::Graph::BoxedInt32(1))},
            {"Slot0/3.dat", nrbf::Write(nrbf::Graph::BoxedSingle(1.5f))},
            {"Slot0/4.dat", nrbf::Write(nrbf::Graph::BoxedInt32(1))},
            {"GameService/progress.json", Text(R"({"achievements": {}, "leaderboards": {}})")},
        };
        for (const auto& [name, bytes] : old_) {
            std::string error;
            ASSERT_TRUE(engine::DataFolder::WriteFile((dir_ / name).string(), bytes, &error)) << error;
        }
    }

    // Each file is its old bytes or a whole new save; counts the new ones.
    int ExpectOldOrNew(const std::string& round) {
        int fresh = 0;
        for (const auto& [name, bytes] : old_) {
            std::vector<std::uint8_t> now = Bytes(dir_ / name);
            if (now == bytes) continue;
            ++fresh;
            if (name.ends_with(".json")) {
                nlohmann::json j = nlohmann::json::parse(now.begin(), now.end(), nullptr, false);
                EXPECT_TRUE(j.is_object() && j.contains("achievements")) << round << ": " << name << " is torn";
                continue;
            }
            nrbf::Graph g;
            std::size_t offset = 0;
            std::string error;
            EXPECT_TRUE(nrbf::Read(now, offset, g, error) && offset == now.size())
                << round << ": " << name << " is torn (" << now.size() << " bytes): " << error;
        }
        return fresh;
    }

    std::vector<fs::path> Temporaries() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            if (entry.path().extension() == ".tmp") out.push_back(entry.path());
        return out;
    }

    std::string Output() const {
        std::ifstream in(dir_.string() + ".out");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path dir_;
    std::map<std::string, std::vector<std::uint8_t>> old_;
};

}  // namespace

TEST_F(GameSaves, AKillWhileSavesAreWrittenLeavesEachFileOldOrNewAndTheNextStartClearsItsTemporaries) {
    const std::string data = dir_.string();
    struct Program {
        const char* name;
        std::vector<std::string> args;
    };
    // The game's own saves on its way from Floor1 to Floor2 (the slot's files and the service's
    // progress), and the save tool writing all four of a slot's values.
    const std::vector<Program> programs = {
        {"game", {"--headless", "--scene", "Floor1", "--replay", NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor1ToFloor2.rec",
                  "--data-dir", data, "--log", ""}},
        {"save tool", {"save", "set", "--slot", "0", "--scene", "Floor3", "--score", "77", "--time", "9", "--deaths", "3",
                       "--data-dir", data}},
    };
    constexpr int Rounds = 12;
    std::mt19937 random(34);
    for (const Program& program : programs) {
        int killedInAWrite = 0, filesMadeNew = 0;
        for (int round = 0; round < Rounds; ++round) {
            std::string label = std::string(program.name) + " round " + std::to_string(round);
            fs::remove_all(dir_);
            WriteOldFiles();
            if (HasFatalFailure()) return;
            // Killed right as a file in the folders is made or written to, or up to a few
            // milliseconds after; the first writes of a run and the later ones alike.
            int inotify = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
            ASSERT_GE(inotify, 0) << std::strerror(errno);
            for (const char* folder : {"Slot0", "GameService"})
                ASSERT_GE(::inotify_add_watch(inotify, (dir_ / folder).c_str(), IN_CREATE | IN_MODIFY), 0);
            const int killAt = 1 + round % 6;
            const int delayMicroseconds = round % 3 == 0 ? 0 : static_cast<int>(random() % 4000);
            pid_t pid = Start(program.args);
            ASSERT_GT(pid, 0);
            int touched = 0;  // files made or written to
            bool killed = false;
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!killed && std::chrono::steady_clock::now() < deadline) {
                pollfd p{inotify, POLLIN, 0};
                if (::poll(&p, 1, 20) > 0) {
                    alignas(inotify_event) char buffer[4096];
                    ssize_t n = ::read(inotify, buffer, sizeof buffer);
                    for (char* at = buffer; n > 0 && at < buffer + n;) {
                        auto* event = reinterpret_cast<inotify_event*>(at);
                        if (++touched == killAt) {
                            if (delayMicroseconds > 0) ::usleep(static_cast<useconds_t>(delayMicroseconds));
                            ::kill(pid, SIGKILL);
                            killed = true;
                            break;
                        }
                        at += sizeof(inotify_event) + event->len;
                    }
                }
                int status = 0;
                if (!killed && ::waitpid(pid, &status, WNOHANG) == pid) {
                    pid = 0;  // wrote all it had to before the chosen write
                    break;
                }
            }
            ::close(inotify);
            if (pid > 0) {
                if (!killed) ::kill(pid, SIGKILL);
                Wait(pid);
            }
            filesMadeNew += ExpectOldOrNew(label);
            if (!Temporaries().empty()) ++killedInAWrite;
        }
        // Without these the rounds would have shown nothing.
        EXPECT_GT(killedInAWrite, 0) << program.name << ": no kill landed inside a write";
        EXPECT_GT(filesMadeNew, 0) << program.name << ": no write was ever finished";
    }

    // The next start of the save tool clears what the killed writer left, and keeps a temporary
    // file of a program still running (this one).
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    Wait(gone);
    const fs::path stale = dir_ / "GameService" / ("progress.json." + std::to_string(gone) + ".tmp");
    std::ofstream(stale) << "its writer is gone";
    const fs::path running = engine::DataFolder::TemporaryPath((dir_ / "Slot0" / "2.dat").string());
    std::ofstream(running) << "being written";
    const fs::path noWriter = dir_ / "Slot0" / "2.dat.tmp";
    std::ofstream(noWriter) << "no writer named";
    ASSERT_EQ(Wait(Start({"save", "slots", "--data-dir", data})), 0);
    std::vector<fs::path> left = Temporaries();
    std::sort(left.begin(), left.end());
    std::vector<fs::path> kept = {noWriter, running};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

// A run's end waits for its saves: all are on the disk once it has exited. A run whose saves
// could not be written says so, naming the file, and exits 1.
TEST_F(GameSaves, ARunEndsWithItsSavesOnTheDiskOrSaysItCouldNotSaveAndExits1) {
    const std::string replay = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor1ToFloor2.rec";
    const std::string output = dir_.string() + ".out";
    fs::create_directories(dir_);
    const std::string saved = (dir_ / "saved").string();
    ASSERT_EQ(Wait(Start({"--headless", "--scene", "Floor1", "--replay", replay, "--data-dir", saved, "--log", ""}, output)),
              0)
        << Output();
    // The floor reached is the run's last save, made a few frames before its end.
    std::vector<std::uint8_t> scene = Bytes(dir_ / "saved" / "Slot0" / "1.dat");
    nrbf::Graph g;
    std::size_t offset = 0;
    std::string error;
    ASSERT_TRUE(nrbf::Read(scene, offset, g, error)) << error;
    const nrbf::Object* root = g.root.kind == nrbf::Value::Kind::Object ? g.root.object : nullptr;
    const nrbf::Value* value = root ? root->Find("value__") : nullptr;
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->AsInt32(), 2) << "Floor2";
    std::vector<std::uint8_t> progress = Bytes(dir_ / "saved" / "GameService" / "progress.json");
    EXPECT_TRUE(nlohmann::json::parse(progress.begin(), progress.end(), nullptr, false).contains("achievements"));
    EXPECT_TRUE(Temporaries().empty());

    // A data folder that is a file, and one whose slot folder is a file.
    std::ofstream(dir_ / "afile") << "not a folder";
    fs::create_directories(dir_ / "blocked");
    std::ofstream(dir_ / "blocked" / "Slot0") << "not a folder";
    struct Case {
        std::string dataDir, names;
    };
    for (const Case& c : {Case{(dir_ / "afile").string(), "afile/Slot0/1.dat"},
                          Case{(dir_ / "blocked").string(), "blocked/Slot0/1.dat"}}) {
        int exit = Wait(Start({"--headless", "--frames", "400", "--scene", "Floor2", "--data-dir", c.dataDir, "--log", ""},
                              output));
        std::string out = Output();
        EXPECT_EQ(exit, 1) << c.dataDir << "\n" << out;
        EXPECT_NE(out.find("A save failed: couldn't write " + c.dataDir + "/Slot0/1.dat"), std::string::npos) << out;
        EXPECT_NE(out.find("The run couldn't save"), std::string::npos) << "said at its end\n" << out;
        EXPECT_NE(out.find(c.names), std::string::npos) << out;
    }
}

// The service's file is written once for all the reports of a frame (an achievement and its
// score, two zones entered together), and not at all in a frame that changed nothing.
TEST(GameServiceFile, IsWrittenOnceAtTheEndOfAFrameThatChangedIt) {
    const fs::path data = fs::temp_directory_path() / ("nightspire-servicefile-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data / "GameService");
    engine::DataFolder::SetRoot(data.string());
    engine::GameService& service = engine::GameService::Instance();
    service.Reset();
    int inotify = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(inotify, 0);
    ASSERT_GE(::inotify_add_watch(inotify, (data / "GameService").c_str(), IN_MOVED_TO), 0);
    auto writes = [&] {
        engine::FileWriter::Flush();
        int n = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(inotify, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + got; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
                n += std::string(reinterpret_cast<inotify_event*>(at)->name) == "progress.json";
        return n;
    };
    {
        engine::World world;
        service.ReportProgress("a", 100);
        service.ReportScore("b", 5);
        service.ReportProgress("c", 100);
        service.ReportScore("b", 5);
        EXPECT_EQ(writes(), 0) << "stored at the frame's end";
        world.Frame();
        EXPECT_EQ(writes(), 1);
        world.Frame();
        EXPECT_EQ(writes(), 0) << "nothing changed";
        service.ReportProgress("d", 50);
    }
    EXPECT_EQ(writes(), 1) << "a world that ends stores what its last frame left";
    service.Reset();
    service.Initialize();
    EXPECT_TRUE(service.IsUnlocked("c"));
    EXPECT_EQ(service.Progress("d"), 50);
    ::close(inotify);
    service.Reset();
    engine::DataFolder::SetRoot("");
    fs::remove_all(data);
}
