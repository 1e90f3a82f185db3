// Floor1 played from its arrival, as the game starts it, through every room to the floor door
// and up into Floor2. tests/fixtures/Floor1ToFloor2.rec holds it; re-record it when Floor1
// changes: NIGHTSPIRE_RECORD_FLOOR_DOOR=<absolute path of the fixture> runs the road below and
// writes the recording there. (NIGHTSPIRE_RECORD_FLOOR1 is the walk of Floor1WalkTest.)
#include <gtest/gtest.h>

#include <memory>

#include "game/enemies/roster/FightThrough.h"
#include "game/floors/FloorRun.h"

using boss_fight::Road;
using game::PlayerController;
using scene_testing::Loader;

namespace {

const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor1ToFloor2.rec";
constexpr std::uint64_t Seed = 12;

// Up the hall's ladder and off onto the ledge, over the gallery's pit, down the shaft's ladder,
// through every room door, across the arena to the floor door and up in front of it; on the
// way it stops to throw potions at the walkers in its way.
class Floor1Run : public floor_runs::FloorRun {
public:
    Floor1Run() {
        const Road::Assist clear = [this](engine::Input& in, PlayerController& hero) {
            if (float a; way_.Drive(in, hero, a)) Road::Axes(in, a, 0);
        };
        // On to x with the walkers cleared, done only on the ground and in control.
        auto walkTo = [clear](float x, Road::Gate gate) {
            return [=](Loader& f, engine::Input& in, PlayerController& hero, int) {
                Road::Axes(in, gate == Road::Gate::CanMove ? (hero.canMove ? 1 : 0) : 1, 0);
                clear(in, hero);
                (void)f;
                return hero.isControlable && hero.transform()->position().x >= x;
            };
        };
        road_.Walk(13.4f, Road::Gate::Controllable, false, clear)  // to the foot of the hall's ladder
            .Then([](Loader&, engine::Input& in, PlayerController& hero, int frames) {  // up it
                Road::Axes(in, 0, frames > 5 ? 1 : 0);
                return hero.playerIsClimbing && hero.transform()->position().y >= -11.4f;
            })
            .Jump(30, 30)  // off onto the ledge
            .Then([clear](Loader&, engine::Input& in, PlayerController& hero, int) {
                Road::Axes(in, 1, 0);
                clear(in, hero);
                return hero.transform()->position().x >= 39.2f && hero.playerIsOnGround && hero.isControlable;
            })
            .Jump(25, 25)  // over the gallery's pit
            .Then([walk = walkTo(69.55f, Road::Gate::Always)](Loader& f, engine::Input& in, PlayerController& hero, int n) {
                return walk(f, in, hero, n) && hero.transform()->position().y > -17.5f;
            })
            .Then([](Loader&, engine::Input& in, PlayerController& hero, int frames) {  // down the shaft's ladder
                Road::Axes(in, 0, frames > 5 ? -1 : 0);
                in.ScriptHold("Jump", hero.playerIsClimbing && frames > 40);
                return frames > 40 && !hero.playerIsClimbing && hero.transform()->position().y < -30;
            })
            .Then(walkTo(121.8f, Road::Gate::CanMove))  // through the last doors and the arena
            .Up();
    }
    Road& road() override { return road_; }

private:
    Road road_;
    fight_through::WayClearer way_;
};

const floor_runs::Registration registered(1, [] { return std::make_unique<Floor1Run>(); });

void ExpectFloor1Shown(const floor_runs::FloorReport& r) {
    EXPECT_TRUE(r.reachedNext);
    EXPECT_EQ(r.deaths, 0);
    for (const char* kind : {"Skeleton", "Zombie", "VampireBat"}) EXPECT_TRUE(r.kinds.count(kind)) << kind << " never seen";
}

}  // namespace

TEST(Floor1Run, AScriptedHeroWalksFloor1ToItsDoorAndArrivesOnFloor2) {
    ExpectFloor1Shown(floor_runs::Scripted(1, Seed, "NIGHTSPIRE_RECORD_FLOOR_DOOR"));
}

TEST(Floor1Run, TheRecordedRunReplaysToFloor2) { ExpectFloor1Shown(floor_runs::Replayed(1, Fixture)); }
