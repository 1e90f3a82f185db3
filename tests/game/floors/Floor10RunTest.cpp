// Floor10, the Main Tower's first floor, played from its arrival to its floor door: the
// soldiers of the hall, the pendulums, the ride over the spikes, the turret and the knights.
// tests/fixtures/Floor10Run.rec holds the run; re-record it when the floor changes:
// NIGHTSPIRE_RECORD_FLOOR10=<absolute path of the fixture> runs the scripted road below and
// writes the recording there.
#include <gtest/gtest.h>

#include "game/floors/FloorRun.h"
#include "game/floors/MainTowerRoad.h"

namespace {

using main_tower::Gate;

constexpr std::uint64_t Seed = 100;
const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor10Run.rec";

class Floor10Run : public floor_runs::FloorRun {
public:
    Floor10Run() {
        road_.Walk(33, Gate::CanMove, true, clearer_.Assist())  // the hall's soldiers, into the pendulum hall
            .Then(main_tower::PassPendulum(36.5f))
            .Then(main_tower::PassPendulum(46.5f))
            .Walk(58, Gate::CanMove, true, clearer_.Assist());  // the soldier, and the potion by the pit
        main_tower::RideThePlatform(road_, 60.0f, 61.7f, 69.7f, 74.5f);
        road_.Walk(88, Gate::CanMove, true, clearer_.Assist())  // the dark knight, the heart and the potion
            .Then(main_tower::UnderTheDarkBeam(88, 89.5f, 97))
            .Walk(119.8f, Gate::CanMove, true, clearer_.Assist())  // the knights, and on to the floor door
            .Up();
    }
    boss_fight::Road& road() override { return road_; }

private:
    main_tower::Clearer clearer_;
    boss_fight::Road road_;
};

const floor_runs::Registration registered(10, [] { return std::make_unique<Floor10Run>(); });

void ExpectTheFloorsKindsMetAlive(const floor_runs::FloorReport& r) {
    EXPECT_TRUE(r.reachedNext);
    EXPECT_EQ(r.deaths, 0);
    for (const char* kind : {"DarkAxeKnight", "FlyDemon", "DarkKnight", "GhostlyEyeball", "SkeletonSoldier"})
        EXPECT_TRUE(r.kinds.count(kind)) << kind << " came into view";
}

}  // namespace

TEST(Floor10Run, AScriptedHeroClimbsToFloor11MeetingTheMainTowersKinds) {
    ExpectTheFloorsKindsMetAlive(floor_runs::Scripted(10, Seed, "NIGHTSPIRE_RECORD_FLOOR10"));
}

TEST(Floor10Run, TheRecordedRunReplaysToFloor11) {
    ExpectTheFloorsKindsMetAlive(floor_runs::Replayed(10, Fixture));
}
