// Floor12, the big room, as a player climbs it: past the plants at the arrival, up the chain
// platform to the gallery and past its axe knight, across the chasm on the floating vehicle,
// over the saws and through the two axe knights, up the rest's lift to the heart on its shelf
// and back to the floor door up. tests/fixtures/Floor12Run.rec holds it; re-record it when
// Floor12 changes: NIGHTSPIRE_RECORD_FLOOR12=<absolute path of the fixture> runs the scripted
// road below and writes the recording there.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ClimbingRoad.h"
#include "FloorRun.h"

using boss_fight::Road;

namespace {

constexpr std::uint64_t Seed = 12;
const std::string Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor12Run.rec";
const std::set<std::string> Kinds = {"DarkAxeKnight", "LightAxeKnight", "HellOwl", "FlyDemon", "DemonHead",
                                     "CarnivorousPlant"};

class Floor12Run : public floor_runs::FloorRun {
public:
    Floor12Run() {
        using climbing_road::Walker;
        road_.Then(walk_.Go(35.8f))          // past the plants, through the door, onto the lift
            .Then(Walker::Ride(-16.1f))        // up to the gallery
            .Then(walk_.Go(66.8f))           // along it, past its knight, to the chasm's edge
            .Then(Walker::StepTo(68.2f))       // onto the vehicle's deck
            .Then(Walker::Ride(-16.6f, 79.5f))  // across, until it stops short of the far edge
            .Then(Walker::StepTo(81.9f))        // to the deck's end, and a hop over the ladder's top
            .Then(HopOrClimbOut())
            .Then(walk_.Go(106.6f))          // through the door to the first saw
            .Jump(26, 20, Road::Gate::Always, 110.0f)
            .Then(walk_.Go(112.6f))
            .Jump(26, 20, Road::Gate::Always, 116.0f)
            .Then(walk_.Go(160.4f))          // past the knights, through the rest and onto the lift
            .Then(Walker::Ride(-11.1f))        // up to the shelf
            .Then(Walker::BackTo(155.3f))      // over the gems and the heart
            .Then(Walker::BackTo(151.9f))      // down off the shelf and back to the door up
            .Up();
    }
    Road& road() override { return road_; }

private:
    // The hop off the deck's end onto the far edge (landed past 84.5); a hero who falls short
    // into the chasm climbs its ladder (x 83.5, its top at the edge) and jumps off it to the right.
    static Road::Custom HopOrClimbOut() {
        return [phase = 0, t = 0](scene_testing::Loader&, engine::Input& in, game::PlayerController& hero, int) mutable {
            const engine::Vector3 p = hero.transform()->position();
            ++t;
            if (p.y < -17.5f && phase != 1) phase = 1, t = 0;
            switch (phase) {
                case 0:  // the hop
                    Road::Axes(in, 1, 0);
                    in.ScriptHold("Jump", t < 26);
                    return t > 20 && hero.playerIsOnGround && p.x >= 84.5f;
                case 1:  // up the ladder
                    Road::Axes(in, hero.playerIsClimbing || std::fabs(p.x - 83.5f) < 0.5f ? 0 : (p.x < 83.5f ? 0.3f : -0.3f), 1);
                    if (hero.playerIsClimbing && p.y >= -16.4f) phase = 2, t = 0;
                    return false;
                default:  // off its top, to the right
                    Road::Axes(in, 1, 0);
                    in.ScriptHold("Jump", t < 30);
                    return t > 30 && hero.playerIsOnGround && p.x >= 84.5f;
            }
        };
    }

public:

private:
    climbing_road::Walker walk_;
    Road road_;
};

const floor_runs::Registration registered(12, [] { return std::make_unique<Floor12Run>(); });

void ExpectAClearedFloor(const floor_runs::FloorReport& r) {
    EXPECT_TRUE(r.reachedNext) << "Floor13 reached";
    EXPECT_EQ(r.deaths, 0);
    for (const std::string& kind : Kinds) EXPECT_TRUE(r.kinds.count(kind)) << kind << " came into view";
}

}  // namespace

TEST(Floor12Run, AScriptedHeroClimbsTheBigRoomToFloor13) {
    ExpectAClearedFloor(floor_runs::Scripted(12, Seed, "NIGHTSPIRE_RECORD_FLOOR12"));
}

TEST(Floor12Run, TheRecordedRunReplaysToFloor13) { ExpectAClearedFloor(floor_runs::Replayed(12, Fixture)); }
