// Floor6, the bridge, played from its arrival to the floor door up as a player plays it: the
// shield skeletons at the gate, the moat crossed by its crumbling slab once the fish man has
// leapt, the arch's guards and the pendulum under it passed behind its swing, the vehicle ridden
// over the breach, the span's three guards, the landing. tests/fixtures/Floor6Run.rec holds the
// run; re-record it when the floor changes: NIGHTSPIRE_RECORD_FLOOR6=<absolute path of the
// fixture> runs the scripted road below and writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "game/floors/FloorRun.h"
#include "game/floors/RoadSteps.h"
#include "game/enemies/roster/FightThrough.h"
#include "game/vehicles/FloatingVehicleController.h"

using boss_fight::Road;
using engine::Input;
using game::PlayerController;
using scene_testing::Loader;

namespace {

constexpr std::uint64_t Seed = 61;
constexpr const char* Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor6Run.rec";

// Where things stand on the floor (tools/make_floor6.py).
constexpr float PendulumX = 82.5f;
constexpr float ArchWaitX = 79.5f;    // out of the blade's reach, near enough to set it swinging
constexpr float SwingReach = 4.5f;    // the pendulum swings while the hero is this near
constexpr float ArchEnd = 92;         // the arch room's far wall
constexpr int MostWaitFrames = 60 * 12;
// The vehicle's last way point, on the far edge of the breach; it stops within 0.5 of it.
constexpr float VehicleFar = 115.8f;

const char* const Kinds[] = {"FishMan", "HellHound", "SkeletonSoldierShield", "WolfMan", "ParasiteZombie"};

engine::Transform* Blade(Loader& f) {
    engine::GameObject* pendulum = f.w.world().Find("ArchPendulum");
    return pendulum ? pendulum->transform()->Find("Blade") : nullptr;
}

// A live walker on the hero's level between him and `toX`.
bool WalkersAhead(PlayerController& hero, float toX) {
    const engine::Vector3 h = hero.transform()->position();
    for (game::EnemyGameObject* e : hero.world().FindObjectsOfType<game::EnemyGameObject>()) {
        if (e->enemyIsDied || e->GetEnemyType() == game::EnemyType::Flying) continue;
        const engine::Vector3 p = e->transform()->position();
        if (p.x > h.x && p.x < toX && std::fabs(p.y - h.y) < 2) return true;
    }
    return false;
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
            .Then(floor_roads::JumpOver(37.2f, 41.5f, 18, floor_roads::FishHasLeapt(39.5f)))  // onto the slab
            .Then(floor_roads::JumpOver(42.4f, 48.5f))     // and off it to the far bank before it falls
            .Walk(ArchWaitX, Gate::CanMove, true, clear)   // past the hound, through the door, to the arch
            .Then([this](Loader& f, Input& in, PlayerController& hero, int frames) {
                return BehindTheSwing(f, in, hero, frames);
            })
            .Walk(98, Gate::CanMove, true, clear)           // under the arch, through the door, to the breach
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
    // Waits short of the arch, throwing at whatever is left of its guards, until the way is clear
    // or has had its time; then goes once the blade has passed
    // the bottom of its swing heading away: the hero is out under the far side before it swings
    // back. The blade swings only from the moment the hero comes near, and anything that leaves
    // its reach stops it (a guard, a thrown potion): a hero who finds it still steps out and back in.
    bool BehindTheSwing(Loader& f, Input& in, PlayerController& hero, int frames) {
        Road::Axes(in, 0, 0);
        if (float a; way_.Drive(in, hero, a)) {
            Road::Axes(in, a, 0);
            return false;
        }
        const float x = hero.transform()->position().x;
        if (stepOut_) {
            stepOut_ = x > PendulumX - SwingReach - 1;
            Road::Axes(in, -1, 0);
            return false;
        }
        if (x < ArchWaitX - 0.2f) {
            Road::Axes(in, 1, 0);
            lastBladeX_ = 1e9f;
            return false;
        }
        if (frames < MostWaitFrames && WalkersAhead(hero, ArchEnd)) return false;
        engine::Transform* blade = Blade(f);
        if (!blade) return true;
        const float bx = blade->position().x;
        const bool passed = lastBladeX_ < PendulumX && bx >= PendulumX;
        stillFrames_ = bx == lastBladeX_ ? stillFrames_ + 1 : 0;
        if (stillFrames_ > 30) stepOut_ = true, stillFrames_ = 0;
        lastBladeX_ = bx;
        return passed;
    }

    fight_through::WayClearer way_;
    Road road_;
    float lastBladeX_ = 1e9f;
    int stillFrames_ = 0;
    bool stepOut_ = false;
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
