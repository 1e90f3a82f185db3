// The clock tower's roads (Floors 4 and 5) as a climb plays them: after the floors below, the
// hero arrives hurt and with nothing in hand, and the floor's own road must still take him up
// without a death, picking up what the floor offers on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/floors/FloorRun.h"

TEST(ClockTowerRoads, AHurtEmptyHandedHeroStillClimbsBothFloors) {
    for (const int floor : {4, 5}) {
        SCOPED_TRACE("Floor" + std::to_string(floor));
        const floor_runs::FloorReport r = floor_runs::ScriptedArrival(floor, {.health = 9, .holding = nullptr, .seed = 3});
        std::printf("%s\n", r.Line().c_str());
        EXPECT_TRUE(r.reachedNext);
        EXPECT_EQ(r.deaths, 0);
    }
}
