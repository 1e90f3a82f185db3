#pragma once
// The whole tower played in one session, as a player plays it from the main screen: New Game
// with the keys, then each floor by its registered road, a fresh road on every arrival and
// after every restart from the game-over screen, until the final message has shown and the
// main screen is back. Played by the roads (`scripted`) or by a recording being replayed.
#include <functional>
#include <memory>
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

struct Options {
    // The floor the session starts on: Floor1 by New Game on the main screen, or a floor above
    // it, which the caller has loaded.
    int firstFloor = 1;
    // The session ends on the floor after this one, with the hero in control there (the whole
    // tower: on the main screen after the final message).
    int lastFloor = LastFloor;
    // A floor whose hero dies more often than this fails the session, naming it: its road
    // does not get through (a reborn hero has little health and nothing in hand).
    int mostDeaths = 3;
    // Each floor's road, made fresh on every arrival and every restart.
    std::function<std::unique_ptr<floor_runs::FloorRun>(int floor)> make = floor_runs::Make;
};

// Prints each floor's line as the hero leaves the floor.
Session Play(menu_testing::Menu& m, bool scripted, const Options& options = {});

}  // namespace tower_session
