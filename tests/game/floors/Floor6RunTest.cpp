// Floor6, the bridge, played from its arrival to the floor door up as a player plays it: the
// shield skeletons at the gate, the moat crossed by its crumbling slab over the fish man, the
// pendulum under the arch passed behind its swing, the vehicle ridden over the breach, the
// span's three guards, the landing. tests/fixtures/Floor6Run.rec holds the run; re-record it
// when the floor changes: NIGHTSPIRE_RECORD_FLOOR6=<absolute path of the fixture> runs the
// scripted road below and writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "game/floors/FloorRun.h"
#include "game/vehicles/FloatingVehicleController.h"
#include "game/enemies/roster/FightThrough.h"

using boss_fight::Road;
using engine::Input;
using game::PlayerController;
using scene_testing::Loader;

namespace {

constexpr std::uint64_t Seed = 61;
constexpr const char* Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor6Run.rec";

// Where things stand on the floor (tools/make_floor6.py).
constexpr float PendulumX = 72.5f;
constexpr float VehicleFar = 115.8f;  // the vehicle's last way point, on the far edge of the breach; it stops within 0.5 of it

const char* const Kinds[] = {"FishMan", "HellHound", "SkeletonSoldierShield", "WolfMan", "ParasiteZombie"};

engine::Transform* Blade(Loader& f) {
    engine::GameObject* pendulum = f.w.world().Find("ArchPendulum");
    return pendulum ? pendulum->transform()->Find("Blade") : nullptr;
}

class Floor6Run : public floor_runs::FloorRun {
public:
    using Gate = Road::Gate;
    Floor6Run() {
        auto clear = [this](Input& in, PlayerController& hero) {
            if (float a; way_.Drive(in, hero, a)) Road::Axes(in, a, 0);
        };
        road_.Walk(26, Gate::Controllable, false, clear)  // the gate, over its potions
            .Walk(37.2f, Gate::CanMove, true, clear)       // through the door, to the moat's edge
            .Jump(18, 10, Gate::Always, 41.5f)             // onto the slab
            .Jump(22, 10, Gate::Always, 48.5f)             // and off it to the far bank
            .Walk(69.5f, Gate::CanMove, true, clear)       // past the hound, through the door, to the arch
            .Then([this](Loader& f, Input& in, PlayerController&, int) { return BehindTheSwing(f, in); })
            .Walk(98, Gate::CanMove, true, clear)           // under the arch, past the wolf man, to the breach
            .Walk(102.2f, Gate::CanMove)                    // aboard the vehicle
            .Then([](Loader& f, Input& in, PlayerController& hero, int) {  // ridden over the gap
                Road::Axes(in, 0, 0);
                auto* vehicle = f.w.world().FindObjectOfType<game::FloatingVehicleController>();
                return vehicle && vehicle->transform()->position().x >= VehicleFar - 0.6f && hero.playerIsOnGround;
            })
            .Walk(174, Gate::CanMove, true, clear)          // the span's guards, the landing
            .Up();
    }
    Road& road() override { return road_; }

private:
    // Waits short of the arch until the blade has passed the bottom of its swing heading away,
    // then goes: the hero is out under the far side before it swings back.
    bool BehindTheSwing(Loader& f, Input& in) {
        Road::Axes(in, 0, 0);
        engine::Transform* blade = Blade(f);
        if (!blade) return true;
        const float x = blade->position().x;
        const bool passed = lastBladeX_ < PendulumX && x >= PendulumX;
        lastBladeX_ = x;
        return passed;
    }

    fight_through::WayClearer way_;
    Road road_;
    float lastBladeX_ = 1e9f;
};

const floor_runs::Registration registered(6, [] { return std::make_unique<Floor6Run>(); });

void ExpectTheFloorPlayed(const floor_runs::FloorReport& r) {
    EXPECT_TRUE(r.reachedNext) << "up the floor door to Floor7";
    EXPECT_EQ(r.deaths, 0);
    for (const char* kind : Kinds) EXPECT_TRUE(r.kinds.count(kind)) << kind << " came into view";
}

}  // namespace

TEST(Floor6Run, AScriptedHeroCrossesTheBridgeToFloor7) {
    ExpectTheFloorPlayed(floor_runs::Scripted(6, Seed, "NIGHTSPIRE_RECORD_FLOOR6"));
}

TEST(Floor6Run, TheRecordedRunReplaysToFloor7) { ExpectTheFloorPlayed(floor_runs::Replayed(6, Fixture)); }
