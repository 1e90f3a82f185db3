#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Random, IntegerRangesExcludeTheUpperBoundRealRangesIncludeBoth) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) seen.insert(Random::Range(-4, 2));
    EXPECT_EQ(seen, (std::set<int>{-4, -3, -2, -1, 0, 1}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedGivesTheSameRun) {
    auto run = [](std::uint64_t seed) {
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
