#pragma once
// The whole tower played in one session, as a player plays it from the main screen: New Game
// with the keys, then each floor by its registered road, a fresh road on every arrival and
// after every restart from the game-over screen, until the final message has shown and the
// main screen is back. Played by the roads (`scripted`) or by a recording being replayed.
#include <string>
#include <vector>

#include "game/floors/FloorRun.h"
#include "game/ui/MenuFixture.h"

namespace tower_session {

constexpr int LastFloor = 14;

struct Session {
    std::vector<floor_runs::FloorReport> floors;  // in the order they were climbed
    bool finalMessageShown = false;
    bool backOnMainScreen = false;
    std::string failure;  // why the session stopped early; empty when it did not
};

// Prints each floor's line as the hero leaves the floor.
Session Play(menu_testing::Menu& m, bool scripted);

}  // namespace tower_session
