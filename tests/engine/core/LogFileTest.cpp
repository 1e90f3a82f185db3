// The log file stays small however long a run is: repeats folded into counts, the file
// rotated at its size limit; errors and the first line of each message kept, and the
// captures tests read still see every line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace engine;

namespace {

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

class LogFile : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override {
        Log::SetFile("");
        Log::SetEchoToStderr(true);
        std::remove(path.c_str());
        std::remove((path + ".1").c_str());
    }
    // A file of each test's own: the tests run side by side in processes of their own.
    std::string path = ::testing::TempDir() + "nightspire_log_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                       std::to_string(::getpid()) + ".log";
};

}  // namespace

TEST(LogMask, NumbersStandingAloneAreMaskedNamesKeepTheirs) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ExecuteState time 0.0166667", "ExecuteState time #"},
        {" enemyGameObject.transform.forward (1, 0, -1)", " enemyGameObject.transform.forward (#, #, #)"},
        {"exitTime -1 at 1.5e-05 or 3E+8", "exitTime # at # or #"},
        {"Floor2 Slot0/1.dat", "Floor2 Slot0/#.dat"},
        {"nightspire-headless-2160830195/x", "nightspire-headless-#/x"},
        {"no numbers here", "no numbers here"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(Log::MaskNumbers(text), masked) << text;
}

TEST_F(LogFile, RepeatsAreFoldedIntoCountsPerWindowErrorsAreAllKept) {
    ASSERT_TRUE(Log::SetFile(path, {.foldWindowLines = 100, .rotateBytes = 1'000'000}));
    constexpr int Frames = 260;
    {
        LogCapture capture;
        Log::Info("CHANGE Floor2");
        for (int i = 0; i < Frames; ++i) {
            Log::Debug("ExecuteState time ", i / 60.0);
            Log::Info(" enemyGameObject.transform.forward (", i % 2 ? 1 : -1, ", 0, 0)");
            if (i % 50 == 0) Log::Error("The door ", i, " is shut");
        }
        Log::Info("CHANGE Floor3");  // a name, not a number: a message of its own
        EXPECT_EQ(capture.Lines().size(), 2u * Frames + 6 + 2) << "the capture sees every line";
    }
    Log::SetFile("");  // writes the last window's counts
    std::vector<std::string> lines = FileLines(path);
    // Every line of a message is in the file or counted, and each window writes it afresh.
    std::map<std::string, int> seen;
    for (const std::string& l : lines) {
        const std::string repeated = "REPEATED ";
        if (l.rfind(repeated, 0) == 0) {
            std::size_t colon = l.find(": ");
            ASSERT_NE(colon, std::string::npos) << l;
            seen[l.substr(colon + 2)] += std::stoi(l.substr(repeated.size()));
        } else {
            seen[Log::MaskNumbers(l)] += 1;
        }
    }
    EXPECT_EQ(seen["ExecuteState time #"], Frames);
    EXPECT_EQ(seen[" enemyGameObject.transform.forward (#, #, #)"], Frames);
    EXPECT_EQ(seen["CHANGE Floor2"], 1);
    EXPECT_EQ(seen["CHANGE Floor3"], 1);
    EXPECT_EQ(seen["ERROR The door # is shut"], 6) << "errors are never folded";
    int executeLines = 0;
    for (const std::string& l : lines) executeLines += l.rfind("ExecuteState time", 0) == 0 ? 1 : 0;
    EXPECT_EQ(executeLines, 6) << "once per window of 100 lines";
    EXPECT_EQ(lines.front(), "CHANGE Floor2");
    EXPECT_EQ(lines[1], "ExecuteState time 0") << "the first occurrence is written whole";
    EXPECT_LT(lines.size(), 40u);
}

TEST_F(LogFile, TheFileRotatesAtItsSizeLimitKeepingOneEarlierPart) {
    std::ofstream(path + ".1") << "a part of an earlier run\n";
    ASSERT_TRUE(Log::SetFile(path, {.foldWindowLines = 100'000, .rotateBytes = 10'000}));
    EXPECT_FALSE(std::filesystem::exists(path + ".1")) << "an earlier run's part is not this run's";
    // Distinct messages (the numbers are parts of names), so nothing folds.
    for (int i = 0; i < 2000; ++i) Log::Info("object", i, " woke up");
    Log::SetFile("");
    std::vector<std::string> now = FileLines(path), earlier = FileLines(path + ".1");
    ASSERT_FALSE(now.empty());
    ASSERT_FALSE(earlier.empty());
    EXPECT_EQ(now.front(), "The earlier part of this log is in " + path + ".1");
    EXPECT_EQ(now.back(), "object1999 woke up");
    EXPECT_LE(std::filesystem::file_size(path), 10'000u);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), 10'100u);
}

TEST_F(LogFile, AMuteKeepsLinesFromTheFileAndAnErrorAlreadyShownIsNotWrittenTwice) {
    ASSERT_TRUE(Log::SetFile(path));
    LogCapture capture;
    {
        LogMute mute;
        Log::Error("from the trial");
    }
    Log::SetAlreadyShown({"shown before"});
    Log::Error("shown before");  // the real load's repeat
    Log::Error("shown before");  // a new occurrence
    Log::Error("another");
    Log::SetFile("");
    EXPECT_EQ(capture.CountErrors(), 4u) << "captures see every line";
    std::vector<std::string> lines = FileLines(path);
    EXPECT_EQ(lines, (std::vector<std::string>{"ERROR shown before", "ERROR another"}));
}
