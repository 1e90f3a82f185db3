// Floor7, the cave, played from its arrival to the floor door up as a player plays it: the
// slimes at the mouth, the lava tank's gap jumped between its throws under the demon head, the
// fish man's pool, the den with its keepers and the slimes its crack breeds, the narrows where
// they all come at once, the lift up the rock, the rest. tests/fixtures/Floor7Run.rec holds the
// run; re-record it when the floor changes: NIGHTSPIRE_RECORD_FLOOR7=<absolute path of the
// fixture> runs the scripted road below and writes the recording there.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/enemies/roster/FightThrough.h"
#include "game/floors/FloorRun.h"
#include "game/floors/RoadSteps.h"
#include "game/hazards/LavaBallController.h"

using boss_fight::Road;
using engine::Input;
using game::PlayerController;
using scene_testing::Loader;

namespace {

constexpr std::uint64_t Seed = 71;
constexpr const char* Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor7Run.rec";

// Where things stand on the floor (tools/make_floor7.py).
constexpr float LiftX = 131.5f;
constexpr float RockTop = -8;

const char* const Kinds[] = {"FishMan", "WolfMan", "HellHound", "DemonHead", "Slime"};

// The tank's first ball is at the top of its throw: jumped now, the hero is over its column
// once it is back down, and over the second ball's before that one leaves (they go in turn).
bool FirstBallAtTheTop(Loader& f) {
    engine::GameObject* tank = f.w.world().Find("ForgeLava");
    engine::Transform* ball = tank ? tank->transform()->Find("Ball1") : nullptr;
    auto* lava = ball ? ball->gameObject()->GetComponent<game::LavaBallController>() : nullptr;
    return !lava || ball->position().y - lava->iniPosition.y >= lava->maxDistance - 0.01f;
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
            .Then(floor_roads::JumpOver(38.6f, 43.2f, 20, FirstBallAtTheTop))  // over the tank between throws
            .Walk(50, Gate::Always, false, clear)           // to the pool's edge
            .Then(floor_roads::JumpOver(50, 55.2f, 22, floor_roads::FishHasLeapt(52.5f)))  // over the fish man's pool
            .Walk(106.6f, Gate::CanMove, true, clear)      // the den, its keepers and slimes; the narrows
            .Then(floor_roads::JumpOver(106.6f, 112.4f, 22, floor_roads::FishHasLeapt(108.5f)))  // and their pool
            .Walk(LiftX, Gate::CanMove, true, clear)       // through the door, onto the lift
            .Then([](Loader&, Input& in, PlayerController& hero, int) {  // up to the rock's top
                Road::Axes(in, 0, 0);
                return hero.transform()->position().y >= RockTop - 0.1f && hero.playerIsOnGround;
            })
            .Walk(139, Gate::Always)                       // over its heart and gems, down the far side
            .Walk(162, Gate::CanMove, true, clear)         // through the door to the floor door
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
