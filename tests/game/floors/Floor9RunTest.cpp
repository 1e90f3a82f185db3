// Floor9, the castle's entrance, as a player plays it: from the arrival door past the gate's
// soldier, up the step to the lever that lowers the barrier, through the knight behind it,
// behind the wave of dark beams, the saws stopped by their lever, across the yard and up the
// chapel's floor door to Floor10. tests/fixtures/Floor9Run.rec holds it; re-record it when the
// floor changes: NIGHTSPIRE_RECORD_FLOOR9=<absolute path of the fixture> runs the scripted road
// below and writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/input/Input.h"
#include "game/bosses/BossFight.h"
#include "game/floors/FloorRun.h"
#include "game/floors/WalkOn.h"
#include "game/hazards/LaserController.h"

using engine::Input;
using game::PlayerController;
using scene_testing::Loader;

namespace {

constexpr std::uint64_t Seed = 9;
const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor9Run.rec";

constexpr float StepFrom = 37, StepTo = 42, StepTop = -11;  // the barrier lever's step
constexpr float BarrierLever = 39.5f, SawLever = 95.5f;
constexpr float BeamsFrom = 64, BeamsTo = 88;
constexpr float FloorDoor = 173;

class Floor9Run : public floor_runs::FloorRun {
public:
    using Gate = boss_fight::Road::Gate;
    Floor9Run() {
        road_.Walk(8, Gate::Controllable)  // out of the arrival door
            .Then(Onward(StepFrom - 1.8f))
            .Then(UpTheStep())
            .Then(PullLever(BarrierLever))
            .Then(Onward(BeamsFrom))
            .Then(BehindTheBeams())
            .Then(Onward(SawLever - 0.8f))
            .Then(PullLever(SawLever))
            .Then(Onward(FloorDoor - 0.2f))  // over the stopped saws, across the yard, into the chapel
            .Up();
    }
    boss_fight::Road& road() override { return road_; }

private:
    static float X(PlayerController& hero) { return hero.transform()->position().x; }

    boss_fight::Road::Custom Onward(float toX) { return walk_.To(toX); }
    // A short hop onto the two-high step, stopping over it.
    boss_fight::Road::Custom UpTheStep() {
        return [](Loader&, Input& in, PlayerController& hero, int frames) {
            const float x = X(hero);
            boss_fight::Road::Axes(in, x < StepFrom + 1.5f ? 1.0f : 0.0f, 0);
            in.ScriptHold("Jump", frames < 14);
            return frames > 14 && hero.playerIsOnGround && hero.transform()->position().y > StepTop - 0.3f;
        };
    }
    // Stands at the lever, pulls it once and waits for the hero to let go of it.
    boss_fight::Road::Custom PullLever(float leverX) {
        return [this, leverX](Loader&, Input& in, PlayerController& hero, int frames) {
            if (frames == 1) pulled_ = false;
            const float off = leverX - X(hero);
            if (!pulled_) {
                boss_fight::Road::Axes(in, std::fabs(off) > 0.2f ? (off > 0 ? 0.5f : -0.5f) : 0.0f, 0);
                if (std::fabs(off) <= 0.2f && hero.playerIsOnGround && hero.canMove) in.ScriptTap("Attack");
                pulled_ = hero.playerIsUsingLever;
                return false;
            }
            boss_fight::Road::Axes(in, 0, 0);
            return !hero.playerIsUsingLever && hero.canMove;
        };
    }
    // Waits short of each lit beam and walks on as it goes dark, so the one after has gone dark
    // by the time the hero reaches it.
    boss_fight::Road::Custom BehindTheBeams() {
        return [this](Loader& f, Input& in, PlayerController& hero, int) {
            ++frame_;
            const float x = X(hero);
            float axis = hero.canMove ? 1.0f : 0.0f;
            for (game::LaserController* laser : f.w.world().FindObjectsOfType<game::LaserController>()) {
                const engine::GameObject* beam = laser->spriteHolder.Get();
                const float bx = laser->transform()->position().x;
                const bool lit = beam && beam->activeInHierarchy();
                if (lit) litAt_[bx] = frame_;
                // Short of the beam and not yet committed to it: go only just after it has gone dark.
                const float before = bx - x;
                if (before > 1.0f && before < 1.6f && (lit || frame_ - litAt_[bx] > 35)) axis = 0;
            }
            boss_fight::Road::Axes(in, axis, 0);
            return x >= BeamsTo;
        };
    }

    floor_runs::WalkOn walk_;
    boss_fight::Road road_;
    bool pulled_ = false;
    int frame_ = 0;
    std::map<float, int> litAt_;
};

const floor_runs::Registration registered(9, [] { return std::make_unique<Floor9Run>(); });

void ExpectTheCastleEntrancePlayed(const floor_runs::FloorReport& r) {
    EXPECT_TRUE(r.reachedNext) << "up the chapel's door to Floor10";
    for (const char* kind : {"DarkKnight", "LanceKnight", "HellOwl", "Soldier", "GhostSkeleton"})
        EXPECT_TRUE(r.kinds.count(kind)) << kind << " came into view; seen: " << r.Line();
    EXPECT_EQ(r.deaths, 0);
}

}  // namespace

TEST(Floor9Run, AScriptedHeroPullsBothLeversWalksBehindTheBeamsAndReachesFloor10) {
    ExpectTheCastleEntrancePlayed(floor_runs::Scripted(9, Seed, "NIGHTSPIRE_RECORD_FLOOR9"));
}

// The committed recording, replayed with no script: the same run, frame for frame.
TEST(Floor9Run, TheRecordedRunReachesFloor10) { ExpectTheCastleEntrancePlayed(floor_runs::Replayed(9, Fixture)); }
