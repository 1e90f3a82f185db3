// Every floor's road as the tower's session plays it: after the floors below, the hero comes
// up hurt, empty-handed or holding what he picked up last, and the road must still take him
// to the floor door without a death. A road that passes these gets through a whole climb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/floors/FloorRun.h"

namespace {

constexpr int Floors = 14;
constexpr int BookFloor = 8;  // the Wizard Disciple's: a hero may hold his book only above it

std::vector<floor_runs::Arrival> Arrivals(int floor) {
    return {{.health = 8, .holding = nullptr, .seed = 1},
            {.health = 10, .holding = "PowerUps/PotionPickUp", .seed = 2},
            {.health = 14, .holding = floor > BookFloor ? "PowerUps/BookPickUp" : "PowerUps/PotionPickUp", .seed = 3}};
}

class TowerRoads : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(TowerRoads, TheRoadGetsThroughWhateverTheHeroArrivesWith) {
    const int floor = GetParam();
    for (const floor_runs::Arrival& a : Arrivals(floor)) {
        SCOPED_TRACE("Floor" + std::to_string(floor) + ", " + a.Name());
        const floor_runs::FloorReport r = floor_runs::ScriptedArrival(floor, a);
        EXPECT_TRUE(r.reachedNext);
        EXPECT_EQ(r.deaths, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFloor, TowerRoads, testing::Range(1, Floors + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Floor" + std::to_string(info.param); });
