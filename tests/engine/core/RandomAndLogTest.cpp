/*
 * Checks the engine's random draws and its log by what a caller can observe. The random tests
 * reseed one shared generator and compare ranges or sequences; the log tests send lines to a file
 * or to a LogCapture and compare the exact text. The log's file, echo and trace switches outlive a
 * single test, so a test that changes them in this process has to put them back before it ends.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Random, IntegerRangesExcludeTheUpperBoundRealRangesIncludeBoth) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) seen.insert(Random::Range(-4, 2));
    EXPECT_EQ(seen, (std::set<int>{-4, -3, -2, -1, 0, 1}));
    // An empty or reversed integer range does not fail: it gives back its first argument, here 5
    // both times.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    // The two start at the opposite ends, so the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    // Of 200000 even draws about 20 fall within 1e-4 of each end, so missing either end by chance
    // is very unlikely.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedGivesTheSameRun) {
    auto run = [](std::uint64_t seed) {
        // Seeding inside the lambda makes each run start afresh; otherwise the second run(42)
        // would carry on where the first stopped.
        Random::InitState(seed);
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

TEST(Log, AppendsValuesAndWritesEveryLevelToTheFile) {
    std::string path = ::testing::TempDir() + "nightspire_log_test.log";
    ASSERT_TRUE(Log::SetFile(path));
    Log::SetEchoToStderr(false);
    {
        LogCapture capture;
        Log::Info("TRYING Executing  ", "EnemyIdleState", " x=", 3, " speed=", 1.5f);
        Log::Error("there is not door");
        ASSERT_EQ(capture.Lines().size(), 2u);
        EXPECT_EQ(capture.Lines()[0].text, "TRYING Executing  EnemyIdleState x=3 speed=1.5");
        EXPECT_EQ(capture.Lines()[1].level, LogLevel::Error);
        EXPECT_EQ(capture.CountErrors(), 1u);
    }
    Log::SetEchoToStderr(true);
    Log::SetFile("");
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), "TRYING Executing  EnemyIdleState x=3 speed=1.5\nERROR there is not door\n");
    std::remove(path.c_str());
}

namespace {
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}
}  // namespace

TEST(Log, TheFileIsBufferedAndWrittenOutOnErrorsAndAtClose) {
    std::string path = ::testing::TempDir() + "nightspire_log_buffer.log";
    ASSERT_TRUE(Log::SetFile(path));
    Log::SetEchoToStderr(false);
    Log::Info("first");
    EXPECT_EQ(ReadAll(path), "") << "an info line waits in the buffer";
    Log::Error("second");
    EXPECT_EQ(ReadAll(path), "first\nERROR second\n") << "an error line writes out everything before it";
    // This line stays buffered after the error's write-out, so it is expected in the file only
    // after the SetFile call below. Note that true is printed as 1.
    Log::Debug("third ", 2.5, ' ', true, ' ', -7);
    Log::SetFile("");
    EXPECT_EQ(ReadAll(path), "first\nERROR second\nthird 2.5 1 -7\n");
    Log::SetEchoToStderr(true);
    std::remove(path.c_str());
}

TEST(Log, ACrashSignalWritesOutWhatWasBuffered) {
    std::string path = ::testing::TempDir() + "nightspire_log_crash.log";
    // The crash happens in a child process, so the signal ends the child while the test itself
    // lives on to read the file.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetEchoToStderr(false);
        Log::SetFile(path);
        Log::Info("the last words");
        raise(SIGABRT);
        _exit(0);  // not reached
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Writing out the buffer must not swallow the signal: the child still has to die of SIGABRT.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
    EXPECT_EQ(ReadAll(path), "the last words\n");
    std::remove(path.c_str());
}

TEST(Log, DiagnosticLinesFollowEachObjectsTraceSwitch) {
    class Thing : public Object {};
    Thing a, b;
    LogCapture capture;
    // An object's own switch wins over the general one: a is silent while all are traced and
    // speaks when they are not. Object b has no switch of its own and follows the general one.
    Log::SetTraced(a, false);
    Log::Trace(a, "a one");
    Log::Trace(b, "b one");
    Log::SetTraceAll(false);
    Log::SetTraced(a, true);
    Log::Trace(a, "a two");
    Log::Trace(b, "b two");
    Log::SetTraceAll(true);
    std::vector<std::string> texts;
    for (const LogLine& l : capture.Lines()) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"b one", "a two"}));
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Debug);
}

TEST(Log, ACaptureKeepsTheNewestLinesUpToItsCapacity) {
    LogCapture capture(3);
    for (int i = 0; i < 5; ++i) Log::Debug("line ", i);
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines().front().text, "line 2");
    EXPECT_EQ(capture.Dropped(), 2u);
}

TEST(Random, LookOnlyDrawsLeaveTheGamesDrawsAsTheyWere) {
    Random::InitState(7);
    const std::uint32_t plain = Random::NextUInt();
    Random::InitState(7);
    float spread = 0;
    for (int i = 0; i < 5; ++i) spread += Random::CosmeticRange(-1, 1);
    EXPECT_EQ(Random::NextUInt(), plain);
    // Guards against a CosmeticRange that passes the check above by drawing nothing and returning
    // 0.
    EXPECT_NE(spread, 0.0f);
}
