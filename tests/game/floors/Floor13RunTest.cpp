// Floor13, the first floor of the beast tower, as a player crosses it: past the bats and the
// fish man at the arrival, over the crumbling bridge without stopping, through the roost's bats
// and its two knights, over the lava gap between two balls, past the fish man, the hound and the
// wolf man, up the rest's crumbling slab to the heart on its ledge and back to the floor door up.
// tests/fixtures/Floor13Run.rec holds it; re-record it when Floor13 changes:
// NIGHTSPIRE_RECORD_FLOOR13=<absolute path of the fixture> runs the scripted road below and
// writes the recording there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "ClimbingRoad.h"
#include "FloorRun.h"
#include "game/hazards/LavaBallController.h"

using boss_fight::Road;
using climbing_road::Walker;

namespace {

constexpr std::uint64_t Seed = 13;
const std::string Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor13Run.rec";
const std::set<std::string> Kinds = {"HellHound", "WolfMan", "LanceKnight", "DarkKnight", "FishMan", "VampireBat"};
constexpr float FloorLine = -13;

// The lava's balls are all down in the gap and the last one up has started to fall: the tank
// waits before the next, so there is time to jump over.
class LavaWatch {
public:
    bool ClearToJump(engine::World& w) {
        float highest = -1e9f;
        for (game::LavaBallController* b : w.FindObjectsOfType<game::LavaBallController>())
            highest = std::max(highest, b->transform()->position().y);
        const bool falling = highest < last_;
        last_ = highest;
        return falling && highest < FloorLine - 1.5f;
    }

private:
    float last_ = -1e9f;
};

class Floor13Run : public floor_runs::FloorRun {
public:
    Floor13Run() {
        road_.Then(walk_.Go(33.4f))      // past the bats and the fish man, into the bridge's room
            .Then(walk_.Go(57.5f, false))  // over the slabs without a stop: they crumble underfoot
            .Then(walk_.Go(111.3f))      // past the wolf man, the roost and its knights, to the lava's edge
            .Then(Walker::WaitFor([this](scene_testing::Loader& f, game::PlayerController&) {
                return lava_.ClearToJump(f.w.world());  // then over the gap
            }))
            .Jump(26, 20, Road::Gate::Always, 116.5f)
            .Then(walk_.Go(144.6f))      // past the fish man, the hound and the wolf man, into the rest
            .Jump(20, 10, Road::Gate::Always, 146.4f)  // onto the crumbling slab
            .Jump(26, 10, Road::Gate::Always, 150.6f)  // and off it onto the ledge, before it falls
            .Then(walk_.Go(155.6f, false))             // over the heart and the gems
            .Then(Walker::BackTo(142.1f))              // down again, back to the door up
            .Up();
    }
    Road& road() override { return road_; }

private:
    Walker walk_;
    LavaWatch lava_;
    Road road_;
};

const floor_runs::Registration registered(13, [] { return std::make_unique<Floor13Run>(); });

void ExpectAClearedFloor(const floor_runs::FloorReport& r) {
    EXPECT_TRUE(r.reachedNext) << "Floor14 reached";
    EXPECT_EQ(r.deaths, 0);
    for (const std::string& kind : Kinds) EXPECT_TRUE(r.kinds.count(kind)) << kind << " came into view";
}

}  // namespace

TEST(Floor13Run, AScriptedHeroCrossesTheBeastTowersFirstFloorToFloor14) {
    ExpectAClearedFloor(floor_runs::Scripted(13, Seed, "NIGHTSPIRE_RECORD_FLOOR13"));
}

TEST(Floor13Run, TheRecordedRunReplaysToFloor14) { ExpectAClearedFloor(floor_runs::Replayed(13, Fixture)); }
