#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/InternedString.h"

using namespace engine;

// Content loads off the main thread while the game interns tags: the same text made on
// different threads, at the same time, must still be one kept copy.
TEST(InternedString, EqualTextOnManyThreadsIsOneKeptCopy) {
    constexpr int Threads = 8, Texts = 500;
    std::vector<std::vector<const char*>> seen(Threads, std::vector<const char*>(Texts));
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t)
        workers.emplace_back([&seen, t] {
            for (int i = 0; i < Texts; ++i) {
                // Each thread builds its own buffer, longer than a short string keeps inline.
                std::string text = "Sprites/threaded_enemy_" + std::to_string((i * 7 + t) % Texts) + ".png#walk";
                seen[t][(i * 7 + t) % Texts] = InternedString(text).c_str();
            }
        });
    for (std::thread& w : workers) w.join();
    for (int i = 0; i < Texts; ++i) {
        std::string expected = "Sprites/threaded_enemy_" + std::to_string(i) + ".png#walk";
        ASSERT_EQ(std::string(seen[0][i]), expected);
        for (int t = 1; t < Threads; ++t) ASSERT_EQ(seen[t][i], seen[0][i]) << expected << " on thread " << t;
        EXPECT_EQ(InternedString(expected).c_str(), seen[0][i]) << "later look-ups find the same copy";
    }
}

TEST(InternedString, EveryEmptyTextIsTheSameEmptyValue) {
    const char* none = nullptr;
    const InternedString empties[] = {InternedString(), InternedString(""), InternedString(std::string()),
                                      InternedString(std::string_view()), InternedString(none)};
    for (const InternedString& e : empties) {
        EXPECT_TRUE(e.empty());
        EXPECT_EQ(e, InternedString());
        EXPECT_EQ(e, "");
        EXPECT_EQ(e.size(), 0u);
        ASSERT_NE(e.c_str(), nullptr) << "an empty text still reads as a C string";
        EXPECT_STREQ(e.c_str(), "");
    }
    InternedString s = "Enemy";
    s = std::string();
    EXPECT_TRUE(s.empty()) << "assigning an empty string clears it";
    EXPECT_NE(s, InternedString("Enemy"));
}

// The kept copy is the pool's: it must not point into the buffer it was made from.
TEST(InternedString, OutlivesTheTextItWasMadeFrom) {
    InternedString fromTemporary = std::string(40, 'a') + "/Resources/Enemies/Skeleton";
    InternedString fromView;
    {
        std::string buffer = "Sounds/clang_of_a_long_sword_on_a_shield.wav";
        fromView = std::string_view(buffer);
        buffer.assign(buffer.size(), '#');
    }
    std::string padding(200, 'z');  // reuses the freed memory where a dangling copy would read
    EXPECT_EQ(fromTemporary.str(), std::string(40, 'a') + "/Resources/Enemies/Skeleton");
    EXPECT_EQ(fromView, "Sounds/clang_of_a_long_sword_on_a_shield.wav");
}

TEST(InternedString, ComparesByTextAgainstEveryKindOfString) {
    const InternedString player = "Player";
    const std::string_view prefix("Players", 6);  // not terminated where the text ends
    EXPECT_TRUE(player == "Player" && "Player" == player);
    EXPECT_TRUE(player == std::string("Player") && std::string("Player") == player);
    EXPECT_TRUE(player == prefix);
    EXPECT_TRUE(player != "Players" && player != "Play" && player != std::string_view("Players"));
    EXPECT_NE(player, InternedString("Play"));
    EXPECT_EQ(player, InternedString(std::string_view("Player2", 6))) << "same text, same value";
}
