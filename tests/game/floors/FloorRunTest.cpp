/*
 * Checks that scene names yield a floor number only when "Floor" is followed by nothing but
 * digits, otherwise 0.
 */
#include <gtest/gtest.h>

#include "game/floors/FloorRun.h"

TEST(FloorRun, FloorNumbersComeFromFloorScenesOnly) {
    const std::pair<const char*, int> rows[] = {{"Floor1", 1}, {"Floor14", 14}, {"Floor", 0}, {"FloorX", 0},
                                                {"MainScreen", 0}, {"TestFloor", 0}, {"Floor2b", 0}};
    for (const auto& [scene, n] : rows) EXPECT_EQ(floor_runs::FloorNumber(scene), n) << scene;
}
