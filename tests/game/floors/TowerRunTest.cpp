// The whole tower in one sitting: the main screen, New Game with the keys, every floor from
// Floor1 to Floor14 played by its own registered road (a fresh one on each arrival, and again
// after each death's restart), the final message, and the main screen again.
// tests/fixtures/TowerRun.rec holds it (runs of identical frames folded, so it stays small);
// re-record it after any floor changes:
//   NIGHTSPIRE_RECORD_TOWER=$PWD/tests/fixtures/TowerRun.rec build/release/tests/nightspire_tests
//     --gtest_filter='TowerRun.*Scripted*'   (one line)
// The session waits for every floor's road: a floor without one fails, naming it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/enemies/roster/FightThrough.h"
#include "game/floors/FloorRun.h"
#include "game/floors/TowerSession.h"
#include "game/ui/MenuFixture.h"

using floor_runs::FloorReport;

namespace {

const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/TowerRun.rec";
// The session's seed; NIGHTSPIRE_TOWER_SEED tries another when re-recording.
const std::uint64_t Seed = std::getenv("NIGHTSPIRE_TOWER_SEED") ? std::strtoull(std::getenv("NIGHTSPIRE_TOWER_SEED"), nullptr, 10) : 3;

void ExpectTheWholeTower(const tower_session::Session& s) {
    ASSERT_EQ(s.floors.size(), static_cast<std::size_t>(tower_session::LastFloor)) << s.failure;
    for (int n = 1; n <= tower_session::LastFloor; ++n) {
        const FloorReport& r = s.floors[n - 1];
        SCOPED_TRACE(r.Line());
        EXPECT_EQ(r.floor, n);
        EXPECT_TRUE(r.reachedNext) << "Floor" << n << " was never left by its floor door";
        EXPECT_GT(r.frames, 0);
    }
    EXPECT_TRUE(s.finalMessageShown) << "the ending's message never showed";
    EXPECT_TRUE(s.backOnMainScreen) << "the session did not end on the main screen";
    EXPECT_TRUE(s.failure.empty()) << s.failure;
}

// Straight on from the arrival, into the gallery's spiked pit, until the hero dies there.
class IntoThePit : public floor_runs::FloorRun {
public:
    IntoThePit() {
        road_.Walk(1e6f, boss_fight::Road::Gate::Controllable, false, [this](engine::Input& in, game::PlayerController& hero) {
            if (float a; way_.Drive(in, hero, a)) boss_fight::Road::Axes(in, a, 0);
        });
    }
    boss_fight::Road& road() override { return road_; }

private:
    boss_fight::Road road_;
    fight_through::WayClearer way_;
};

}  // namespace

// The top of the session: the last floor played by its own road, whose door up shows the final
// message and ends the session on the main screen.
TEST(TowerRun, TheLastFloorsDoorEndsTheSessionWithTheFinalMessageOnTheMainScreen) {
    menu_testing::Menu m;
    engine::Random::InitState(Seed);
    m.helper->LoadScene(game::SceneId::Floor14);
    const tower_session::Options lastFloor{.firstFloor = tower_session::LastFloor};
    const tower_session::Session s = tower_session::Play(m, true, lastFloor);
    EXPECT_TRUE(s.failure.empty()) << s.failure;
    ASSERT_EQ(s.floors.size(), 1u);
    EXPECT_EQ(s.floors[0].floor, tower_session::LastFloor);
    EXPECT_TRUE(s.floors[0].reachedNext);
    EXPECT_TRUE(s.finalMessageShown);
    EXPECT_TRUE(s.backOnMainScreen);
    EXPECT_EQ(m.Active(), "MainScreen");
}

// The session's own machinery on the floor that has its road today: New Game with the keys,
// then each death on Floor1 restarted from the game-over screen with a fresh road from the
// arrival, until a road that keeps dying fails the session, naming the floor.
TEST(TowerRun, EachDeathRestartsTheFloorWithAFreshRoadFromTheArrivalUntilTooManyFailIt) {
    menu_testing::Menu m;
    engine::Random::InitState(Seed);
    m.helper->LoadScene(game::SceneId::MainScreen);
    std::vector<float> startedAt;  // the hero's x as each road was made
    const tower_session::Options diesEachTime{
        .lastFloor = 1, .mostDeaths = 2, .make = [&](int floor) -> std::unique_ptr<floor_runs::FloorRun> {
            EXPECT_EQ(floor, 1);
            startedAt.push_back(m.Hero() ? m.HeroAt().x : -1);
            return std::make_unique<IntoThePit>();
        }};
    const tower_session::Session s = tower_session::Play(m, true, diesEachTime);
    EXPECT_EQ(s.failure, "Floor1: the hero died 3 times; its road does not get through");
    ASSERT_EQ(s.floors.size(), 1u) << m.w.Log().Dump();
    EXPECT_EQ(s.floors[0].deaths, 3);
    EXPECT_FALSE(s.floors[0].reachedNext);
    EXPECT_FALSE(s.finalMessageShown) << "a restart's load shows no final message";
    EXPECT_EQ(game::SaveSystem::instance()->LoadDeathsNumber(), 3) << "each death through the game-over screen";
    ASSERT_EQ(startedAt.size(), 3u) << "a road on arrival, a fresh one after each of two restarts";
    // At the arrival door (the hero steps out of it to the spawn point), far from the pit.
    for (float x : startedAt) EXPECT_NEAR(x, m.Door(true)->GetSpawnPosition().x, 2.5f) << "made at the arrival door";
}

// A session recorded from the main screen replays with no script to the same floor lines, from
// a file that folds the runs of identical frames.
TEST(TowerRun, ASessionRecordedFromTheMainScreenReplaysToTheSameFloorLines) {
    const std::string file = ::testing::TempDir() + "session.rec";
    const tower_session::Options toFloor2{.lastFloor = 1};
    std::vector<std::string> lines;
    int frames = 0;
    {
        menu_testing::Menu m;
        engine::Random::InitState(Seed);
        ASSERT_TRUE(m.w.Input().StartRecording(file, menu_testing::Menu::RecordingStart(Seed, game::SceneId::MainScreen)));
        m.helper->LoadScene(game::SceneId::MainScreen);
        const tower_session::Session s = tower_session::Play(m, true, toFloor2);
        ASSERT_TRUE(s.failure.empty()) << s.failure;
        for (const FloorReport& r : s.floors) lines.push_back(r.Line());
        frames = m.w.world().frameCount();
    }
    std::size_t fileLines = 0;
    {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) ++fileLines;
    }
    EXPECT_LT(fileLines * 20, static_cast<std::size_t>(frames)) << "folded: " << fileLines << " lines for " << frames << " frames";
    menu_testing::Menu m;
    ASSERT_TRUE(m.StartReplay(file));
    const tower_session::Session replayed = tower_session::Play(m, false, toFloor2);
    EXPECT_TRUE(replayed.failure.empty()) << replayed.failure;
    std::vector<std::string> replayedLines;
    for (const FloorReport& r : replayed.floors) replayedLines.push_back(r.Line());
    EXPECT_EQ(replayedLines, lines);
    EXPECT_EQ(m.Active(), "Floor2");
}

TEST(TowerRun, AScriptedSessionClimbsFromNewGameThroughEveryFloorToTheEnding) {
    menu_testing::Menu m;
    engine::Random::InitState(Seed);
    if (const char* record = std::getenv("NIGHTSPIRE_RECORD_TOWER")) {
        ASSERT_TRUE(m.w.Input().StartRecording(record, menu_testing::Menu::RecordingStart(Seed, game::SceneId::MainScreen)))
            << record;
    }
    m.helper->LoadScene(game::SceneId::MainScreen);
    const tower_session::Session s = tower_session::Play(m, true);
    ExpectTheWholeTower(s);
}

// The committed session, replayed with no script: a floor line for each of the fourteen
// floors, the final message and the main screen, from one file under 1 MB.
TEST(TowerRun, TheRecordedSessionReplaysEveryFloorToTheEndingAndTheMainScreen) {
    ASSERT_TRUE(std::filesystem::exists(Fixture)) << Fixture << ": record it (see the top of this file)";
    EXPECT_LT(std::filesystem::file_size(Fixture), 1'000'000u);
    menu_testing::Menu m;
    ASSERT_TRUE(m.StartReplay(Fixture)) << Fixture;
    const tower_session::Session s = tower_session::Play(m, false);
    ExpectTheWholeTower(s);
}
