// Floor2 played as a player plays it, from its arrival door to its floor door: the hall's step
// and walkers, the lever that sinks the barrier, the lever that stops the saws, the crumbling
// slabs, the travelling platform over the spikes, the beams, the lava tank and the pendulum.
// tests/fixtures/Floor2Run.rec holds it; re-record it when Floor2 changes:
// NIGHTSPIRE_RECORD_FLOOR2=<absolute path of the fixture> runs the scripted road below and
// writes the recording there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/floors/FloorRun.h"
#include "game/hazards/ChainSawController.h"
#include "game/mechanisms/BlockerMechanism.h"
#include "../enemies/roster/FightThrough.h"

using engine::Input;
using game::PlayerController;
using scene_testing::Loader;

namespace {

using Road = boss_fight::Road;
using Gate = Road::Gate;

constexpr std::uint64_t Seed = 2;
const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor2Run.rec";

engine::GameObject* Find(PlayerController& hero, const char* name) { return hero.world().Find(name); }
float X(PlayerController& hero) { return hero.transform()->position().x; }

// A lever at hand: one press standing still, then on once `done` holds.
Road::Custom Throw(std::function<bool(PlayerController&)> done) {
    return [done](Loader&, Input& in, PlayerController& hero, int frames) {
        Road::Axes(in, 0, 0);
        if (frames == 10) in.ScriptTap("Attack");
        return frames > 60 && done(hero);
    };
}

// A hop right: jump held for `holdFrames`, right held for `runFrames`; done once landed. It
// waits for the hero to be in control: a hop pressed while he is not would never leave the ground.
Road::Custom Hop(int holdFrames, int runFrames) {
    auto start = std::make_shared<int>(-1);
    return [=](Loader&, Input& in, PlayerController& hero, int frames) {
        if (*start < 0) {
            if (!hero.isControlable) {
                Road::Axes(in, 0, 0);
                return false;
            }
            *start = frames - 1;
        }
        const int t = frames - *start;
        Road::Axes(in, t < runFrames ? 1 : 0, 0);
        in.ScriptHold("Jump", t < holdFrames);
        return t > runFrames && hero.playerIsOnGround;
    };
}

// A hop right to x: jump held for `holdFrames`, right held until past x; done once landed.
Road::Custom HopTo(float x, int holdFrames) {
    return [=](Loader&, Input& in, PlayerController& hero, int frames) {
        Road::Axes(in, X(hero) < x ? 1 : 0, 0);
        in.ScriptHold("Jump", frames < holdFrames);
        return frames > 10 && hero.playerIsOnGround;
    };
}

// Right to x, then still: for a take-off a step back from an edge.
Road::Custom StopAt(float x) {
    return [=](Loader&, Input& in, PlayerController& hero, int frames) {
        const bool short_ = X(hero) < x;
        Road::Axes(in, short_ ? 1 : 0, 0);
        return !short_ && frames > 2 && std::fabs(hero.GetComponent<engine::Rigidbody2D>()->velocity().x) < 0.05f;
    };
}

bool Lit(PlayerController& hero, const std::string& laser) {
    engine::GameObject* go = hero.world().Find(laser);
    engine::Transform* beam = go ? go->transform()->Find("Beam") : nullptr;
    return beam && beam->gameObject()->activeSelf();
}

class Floor2Run : public floor_runs::FloorRun {
public:
    Floor2Run() {
        auto clear = [this](Input& in, PlayerController& hero) {
            if (float a; way_.Drive(in, hero, a)) Road::Axes(in, a, 0);
        };
        road_.Walk(14.2f, Gate::Controllable, false, clear)  // over the potion to the step
            .Then(Hop(20, 40))                                // up the step
            .Walk(48.2f, Gate::Always, false, clear)          // along it, down, and into the lever room
            .Then(StopAt(48.2f))
            .Then(Hop(20, 24))  // onto the lever's step
            .Then(StopAt(51.9f))
            .Then(Throw([](PlayerController& hero) {
                auto* b = Find(hero, "Blocker1")->GetComponent<game::BlockerMechanism>();
                return b->blockerMechanismState == game::BlockerMechanismState::IdleHide ||
                       b->blockerMechanismState == game::BlockerMechanismState::Hide;
            }))
            .Walk(70.5f, Gate::Always, false, clear)  // down, through the barrier and the wolf, to the saws' lever
            .Then(StopAt(70.9f))
            .Then(Throw([](PlayerController& hero) {
                return !Find(hero, "Saw2")->GetComponent<game::ChainSawController>()->damage->activeSelf();
            }))
            .Walk(104.6f, Gate::Always, false, clear)  // past the stopped saws, the plant, the soldier and the wolf
            .Then(StopAt(105.2f))
            .Then(Hop(27, 48))  // the crumbling slabs, one after another
            .Then(StopAt(108.6f))
            .Then(Hop(27, 48))
            .Then(StopAt(112.6f))
            .Then(Hop(27, 48))
            .Then(StopAt(116.6f))
            .Then(Hop(27, 36))                 // short of the door: it opens to a walk, not a landing
            .Walk(125.5f, Gate::CanMove, true)  // through the door, towards the pit
            .Then(StopAt(128.2f))               // at its edge, under the chain's top
            .Then([this](Loader&, Input& in, PlayerController& hero, int frames) {  // and over, as the platform comes in
                auto* deck = Find(hero, "Traveller")->transform()->Find("Platform");
                Road::Axes(in, 0, 0);
                const float d = deck->position().x;
                const bool coming = d < deckWas_;
                deckWas_ = d;
                return frames > 5 && coming && d < 132.6f;
            })
            .Then(HopTo(130.9f, 16))  // a low hop over the chain, onto the platform
            .Then([](Loader&, Input& in, PlayerController& hero, int frames) {  // stand on it to its far end
                auto* deck = Find(hero, "Traveller")->transform()->Find("Platform");
                const float goal = deck->position().x + 1;
                Road::Axes(in, hero.playerIsOnGround && std::fabs(goal - X(hero)) > 0.2f ? (goal > X(hero) ? 1 : -1) : 0, 0);
                return frames > 30 && hero.playerIsOnGround && deck->position().x >= 139.4f;
            })
            .Then(Hop(27, 66))  // off its far end
            .Walk(156, Gate::Always, false, clear)  // past the heart's urn to the first beam
            .Then([this](Loader& f, Input& in, PlayerController& hero, int frames) { return Beams(f, in, hero, frames); })
            .Then(StopAt(185.3f))
            .Then([this](Loader&, Input& in, PlayerController& hero, int frames) { return LavaLow(in, hero, frames); })
            .Then(Hop(27, 60))  // over the lava tank
            .Then([this](Loader&, Input& in, PlayerController& hero, int) { return Pendulum(in, hero); })
            .Walk(204.8f, Gate::Always)
            .Up();
    }
    Road& road() override { return road_; }

private:
    // Through the beams, behind the wave: at each beam wait for it to go dark and cross while it
    // has most of its dark still to come; the way clearer has the walk while walkers are near.
    bool Beams(Loader&, Input& in, PlayerController& hero, int) {
        static const float beams[] = {158.5f, 163.5f, 168.5f, 173.5f};
        const char* names[] = {"Laser1", "Laser2", "Laser3", "Laser4"};
        const float x = X(hero);
        for (int i = 0; i < 4; ++i) {
            const bool lit = Lit(hero, names[i]);
            if (!lit && wasLit_[i]) darkSince_[i] = frame_;
            wasLit_[i] = lit;
        }
        ++frame_;
        if (float a; way_.Drive(in, hero, a)) {
            Road::Axes(in, a, 0);
            return false;
        }
        float axis = 1;
        for (int i = 0; i < 4; ++i) {
            const float before = beams[i] - x;
            if (before > 0 && before < 1.4f) {
                const bool fresh = !wasLit_[i] && frame_ - darkSince_[i] < 30;
                if (!fresh) axis = 0;
            }
        }
        Road::Axes(in, axis, 0);
        return x > 176;
    }
    // Waits until both balls are back in the tank and a moment more.
    bool LavaLow(Input& in, PlayerController& hero, int frames) {
        Road::Axes(in, 0, 0);
        auto* tank = Find(hero, "LavaTank")->transform();
        const float top = std::max(tank->Find("Ball1")->position().y, tank->Find("Ball2")->position().y);
        lavaLowFor_ = top < -7.4f ? lavaLowFor_ + 1 : 0;
        return frames > 20 && lavaLowFor_ == 1;
    }
    // Under the pendulum while its blade swings high on the far side.
    bool Pendulum(Input& in, PlayerController& hero) {
        auto* blade = Find(hero, "Pendulum")->transform()->Find("Blade");
        const float bx = blade->position().x, by = blade->position().y;
        const bool goingRight = bx > bladeWas_;
        bladeWas_ = bx;
        const bool go = X(hero) > 192.5f || (goingRight && bx > 197.5f && by > -5.2f);
        Road::Axes(in, X(hero) < 192 || go ? 1 : 0, 0);
        return X(hero) > 202;
    }

    fight_through::WayClearer way_;
    Road road_;
    bool wasLit_[4] = {true, true, true, true};
    int darkSince_[4] = {-1000, -1000, -1000, -1000};
    int frame_ = 0;
    int lavaLowFor_ = 0;
    float bladeWas_ = 0;
    float deckWas_ = 0;
};

const floor_runs::Registration registered(2, [] { return std::make_unique<Floor2Run>(); });

void ExpectTheFloorsKinds(const floor_runs::FloorReport& r) {
    EXPECT_TRUE(r.reachedNext);
    EXPECT_EQ(r.deaths, 0);
    for (const char* kind : {"Skeleton", "Zombie", "Eyeball", "VampireBat", "Slime", "Soldier", "Wolf", "CarnivorousPlant"})
        EXPECT_EQ(r.kinds.count(kind), 1u) << kind << " came into view";
}

}  // namespace

TEST(Floor2Run, AScriptedHeroCrossesEveryTrapAndReachesFloor3) {
    ExpectTheFloorsKinds(floor_runs::Scripted(2, Seed, "NIGHTSPIRE_RECORD_FLOOR2"));
}

TEST(Floor2Run, TheRecordedRunReachesFloor3) { ExpectTheFloorsKinds(floor_runs::Replayed(2, Fixture)); }
