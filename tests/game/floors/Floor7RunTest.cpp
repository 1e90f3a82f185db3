// Floor7, the cave, played from its arrival to the floor door up as a player plays it: the
// slimes at the mouth, the lava tank's gap jumped between its throws under the demon head, the
// fish man's pool, the den with its keepers and the slimes its crack breeds, the lift room,
// the rest. tests/fixtures/Floor7Run.rec holds the run; re-record it when the floor changes:
// NIGHTSPIRE_RECORD_FLOOR7=<absolute path of the fixture> runs the scripted road below and
// writes the recording there.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/enemies/roster/FightThrough.h"
#include "game/floors/FloorRun.h"
#include "game/floors/RoadSteps.h"

using boss_fight::Road;
using engine::Input;
using game::PlayerController;
using scene_testing::Loader;

namespace {

constexpr std::uint64_t Seed = 71;
constexpr const char* Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor7Run.rec";

// Where things stand on the floor (tools/make_floor7.py).
constexpr float FloorLine = -13;
constexpr int MostWaitFrames = 60 * 6;  // a tank that never rests is jumped anyway

const char* const Kinds[] = {"FishMan", "WolfMan", "HellHound", "DemonHead", "Slime"};

// Both of the tank's balls are down in it.
bool LavaAtRest(Loader& f) {
    engine::GameObject* tank = f.w.world().Find("ForgeLava");
    if (!tank) return true;
    for (const char* ball : {"Ball1", "Ball2"}) {
        engine::Transform* b = tank->transform()->Find(ball);
        if (b && b->position().y > FloorLine - 0.4f) return false;
    }
    return true;
}

class Floor7Run : public floor_runs::FloorRun {
public:
    using Gate = Road::Gate;
    Floor7Run() {
        auto clear = [this](Input& in, PlayerController& hero) {
            if (float a; way_.Drive(in, hero, a)) Road::Axes(in, a, 0);
        };
        road_.Walk(26, Gate::Controllable, false, clear)  // the mouth, over its potions
            .Walk(38.6f, Gate::CanMove, true, clear)       // through the door, to the lava's edge
            .Then([](Loader& f, Input& in, PlayerController&, int frames) {  // till the tank rests
                Road::Axes(in, 0, 0);
                return LavaAtRest(f) || frames > MostWaitFrames;
            })
            .Then(floor_roads::JumpOver(38.6f, 43.2f, 20))  // over the tank
            .Walk(50, Gate::Always, false, clear)           // to the pool's edge
            .Then(floor_roads::JumpOver(50, 55.2f))         // over the fish man's pool
            .Walk(110.4f, Gate::CanMove, true, clear)       // the den, its keepers and slimes; the lift room
            .Then(floor_roads::JumpOver(110.4f, 116.2f))    // over the second pool
            .Walk(138, Gate::CanMove, true, clear)         // to the floor door
            .Up();
    }
    Road& road() override { return road_; }

private:
    fight_through::WayClearer way_;
    Road road_;
};

const floor_runs::Registration registered(7, [] { return std::make_unique<Floor7Run>(); });

void ExpectTheFloorPlayed(const floor_runs::FloorReport& r) {
    EXPECT_TRUE(r.reachedNext) << "up the floor door to Floor8";
    EXPECT_EQ(r.deaths, 0);
    for (const char* kind : Kinds) EXPECT_TRUE(r.kinds.count(kind)) << kind << " came into view";
}

}  // namespace

TEST(Floor7Run, AScriptedHeroCrossesTheCaveToFloor8) {
    ExpectTheFloorPlayed(floor_runs::Scripted(7, Seed, "NIGHTSPIRE_RECORD_FLOOR7"));
}

TEST(Floor7Run, TheRecordedRunReplaysToFloor8) { ExpectTheFloorPlayed(floor_runs::Replayed(7, Fixture)); }
