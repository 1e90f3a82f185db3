// The whole tower in one sitting: the main screen, New Game with the keys, every floor from
// Floor1 to Floor14 played by its own registered road (a fresh one on each arrival, and again
// after each death's restart), the final message, and the main screen again.
// tests/fixtures/TowerRun.rec holds it (runs of identical frames folded, so it stays small);
// re-record it after any floor changes:
//   NIGHTSPIRE_RECORD_TOWER=$PWD/tests/fixtures/TowerRun.rec build/release/tests/nightspire_tests
//     --gtest_filter='TowerRun.*Scripted*' --gtest_also_run_disabled_tests   (one line)
// The session waits for every floor's road: a floor without one fails, naming it. Its tests
// are switched off (DISABLED_) until the last floors have landed with their roads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"
#include "game/floors/FloorRun.h"
#include "game/floors/TowerSession.h"
#include "game/ui/GameOverScreen.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/MenuFixture.h"

using floor_runs::FloorReport;

namespace {

const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/TowerRun.rec";
constexpr std::uint64_t Seed = 37;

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

}  // namespace

TEST(TowerRun, DISABLED_AScriptedSessionClimbsFromNewGameThroughEveryFloorToTheEnding) {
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
TEST(TowerRun, DISABLED_TheRecordedSessionReplaysEveryFloorToTheEndingAndTheMainScreen) {
    ASSERT_TRUE(std::filesystem::exists(Fixture)) << Fixture << ": record it (see the top of this file)";
    EXPECT_LT(std::filesystem::file_size(Fixture), 1'000'000u);
    menu_testing::Menu m;
    ASSERT_TRUE(m.StartReplay(Fixture)) << Fixture;
    const tower_session::Session s = tower_session::Play(m, false);
    ExpectTheWholeTower(s);
}
