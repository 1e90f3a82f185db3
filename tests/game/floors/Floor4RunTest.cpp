// Floor4 as a player plays it, from the arrival door to the floor door up: through the ghost
// hall (throwing the potions at its soldier), under the turrets, over the saws and past the
// pendulum as it swings away, across the pit on the floating vehicle, and up from the landing.
// tests/fixtures/Floor4Run.rec holds it; re-record it when Floor4 changes:
// NIGHTSPIRE_RECORD_FLOOR4=<absolute path of the fixture> runs the scripted road below and
// writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "game/hazards/PendulumController.h"
#include "game/vehicles/FloatingVehicleController.h"
#include "../enemies/roster/FightThrough.h"
#include "game/floors/BeamCrossing.h"
#include "game/floors/FloorRun.h"

using boss_fight::Road;
using engine::Input;
using game::PlayerController;
using scene_testing::Loader;

namespace {

constexpr std::uint64_t Seed = 11;
constexpr const char* Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor4Run.rec";

// The half-moons' hanging points: each sweeps from half a unit to six and a half right of it.
constexpr float HalfMoons[] = {59.5f, 70.5f};
// Where the road waits for the pendulum, left of its pivot, and where it is past it.
constexpr float PendulumWait = 95.4f, PastPendulum = 104.5f;

class Floor4Run : public floor_runs::FloorRun {
public:
    using Gate = Road::Gate;
    Floor4Run() {
        auto clear = [this](Input& in, PlayerController& hero) {
            if (float a; way_.Drive(in, hero, a)) Road::Axes(in, a, 0);
        };
        road_.Walk(29, Gate::ControllableInGame, true, clear)  // out of the hall, over the ghost hall's potions
            .Walk(HalfMoons[0] - 1.1f, Gate::CanMove, true, clear)  // past the soldier, into the turret room
            .Then(beam_crossing::PastTheBeam(HalfMoons[0], HalfMoons[0] - 0.6f, HalfMoons[0] + 7.3f))
            .Then(beam_crossing::PastTheBeam(HalfMoons[1], HalfMoons[1] - 0.6f, HalfMoons[1] + 7.3f))
            .Walk(91, Gate::CanMove, true)  // through the saw room's door, over its potions
            .Jump(25, 25)                          // over the first saw
            .Then(PastThePendulum())
            .Walk(105.4f, Gate::Always)
            .Jump(25, 25)                            // over the second saw
            .Walk(124.2f, Gate::CanMove, true)       // through the pit room's door onto the vehicle's deck
            .Then(Ride())
            .Walk(162.6f, Gate::CanMove, true)       // off at the far edge, through the landing's door
            .Up();
    }
    Road& road() override { return road_; }

private:
    // Waits left of the pendulum until its blade swings down past the bottom toward the hero,
    // then walks in under it while it rises to the near end and follows it back down: the
    // blade is faster at the bottom and is up at the far end again when the hero gets there.
    static Road::Custom PastThePendulum() {
        struct State {
            bool go = false, seen = false;
            float lastBlade = 0;
        };
        auto s = std::make_shared<State>();
        return [s](Loader& f, Input& in, PlayerController& hero, int) {
            const float x = hero.transform()->position().x;
            if (s->go) {
                Road::Axes(in, 1, 0);
                return x >= PastPendulum;
            }
            game::PendulumController* pendulum = f.w.world().FindObjectOfType<game::PendulumController>();
            engine::Transform* blade = pendulum ? pendulum->transform()->Find("Blade") : nullptr;
            if (!blade) return true;  // nothing to wait for
            const float pivot = pendulum->transform()->position().x, b = blade->position().x;
            Road::Axes(in, x < PendulumWait - 0.15f ? 1.0f : (x > PendulumWait + 0.15f ? -1.0f : 0.0f), 0);
            const bool swungDown = s->seen && s->lastBlade >= pivot && b < pivot;
            s->go = swungDown && pendulum->active && hero.playerIsOnGround && std::abs(x - PendulumWait) < 0.25f;
            s->lastBlade = b;
            s->seen = true;
            return false;
        };
    }
    // Stands on the deck until the vehicle has set the hero down at the far edge.
    static Road::Custom Ride() {
        return [](Loader& f, Input& in, PlayerController& hero, int frames) {
            Road::Axes(in, 0, 0);
            game::FloatingVehicleController* v = f.w.world().FindObjectOfType<game::FloatingVehicleController>();
            if (!v) return true;
            return frames > 30 && !v->activeFollowPoints && v->activeToFollowPoints &&
                   hero.transform()->position().x > 130;
        };
    }

    fight_through::WayClearer way_;
    Road road_;
};

const floor_runs::Registration registered(4, [] { return std::make_unique<Floor4Run>(); });

void ExpectTheWholeFloor(const floor_runs::FloorReport& r) {
    EXPECT_TRUE(r.reachedNext) << "on to Floor5";
    EXPECT_EQ(r.deaths, 0);
    for (const char* kind : {"GhostSkeleton", "GhostlyEyeball", "SkeletonSoldier"})
        EXPECT_EQ(r.kinds.count(kind), 1u) << kind << " came into view; " << r.Line();
}

}  // namespace

TEST(Floor4Run, AScriptedHeroMeetsTheClockTowersDeadAndClimbsToFloor5) {
    ExpectTheWholeFloor(floor_runs::Scripted(4, Seed, "NIGHTSPIRE_RECORD_FLOOR4"));
}

// The committed recording, replayed with no script.
TEST(Floor4Run, TheRecordedRunReachesFloor5) { ExpectTheWholeFloor(floor_runs::Replayed(4, Fixture)); }
