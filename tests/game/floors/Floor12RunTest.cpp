// Floor12, the big room, as a player climbs it: past the plants at the arrival, up the chain
// platform to the gallery and past its axe knight, across the chasm on the floating vehicle,
// over the saws and through the two axe knights, to the floor door up. tests/fixtures/Floor12Run.rec
// holds it; re-record it when Floor12 changes: NIGHTSPIRE_RECORD_FLOOR12=<absolute path of the
// fixture> runs the scripted road below and writes the recording there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "../enemies/roster/FightThrough.h"
#include "FloorRun.h"

using boss_fight::Road;
using engine::Input;
using game::PlayerController;
using scene_testing::Loader;

namespace {

constexpr std::uint64_t Seed = 12;
const std::string Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor12Run.rec";
const std::set<std::string> Kinds = {"DarkAxeKnight", "LightAxeKnight", "HellOwl", "FlyDemon", "DemonHead",
                                     "CarnivorousPlant"};

class Floor12Run : public floor_runs::FloorRun {
public:
    using Gate = Road::Gate;
    Floor12Run() {
        road_.Then(Go(35.8f))  // past the plants, through the door, onto the lift
            .Then(Ride(-16.1f))                                 // up to the gallery
            .Then(Go(66.8f))            // along it, past its knight, to the chasm's edge
            .Then(Board(68.2f))                                 // onto the vehicle's deck
            .Then(Ride(-16.6f, 81.0f))                          // across, until it stops at the far edge
            .Then(Go(106.6f))           // through the door to the first saw
            .Jump(26, 20, Gate::Always, 110.0f)
            .Then(Go(112.6f))
            .Jump(26, 20, Gate::Always, 116.0f)
            .Then(Go(145.8f))           // past the knights and into the rest, to the door up
            .Up();
    }
    Road& road() override { return road_; }

private:
    // Stands still on what carries the hero until it has brought him above `y` (and past `x`) and
    // stopped there a moment.
    static Road::Custom Ride(float y, float x = -1e9f) {
        return [y, x, still = 0, lastX = 0.0f, lastY = 0.0f](Loader&, Input& in, PlayerController& hero, int) mutable {
            Road::Axes(in, 0, 0);
            const engine::Vector3 p = hero.transform()->position();
            const bool moved = std::abs(p.x - lastX) > 0.01f || std::abs(p.y - lastY) > 0.01f;
            lastX = p.x;
            lastY = p.y;
            still = moved ? 0 : still + 1;
            return p.y >= y && p.x >= x && hero.playerIsOnGround && still > 20;
        };
    }
    // Walks right to x as Road::Walk does, clearing the way; a hero who stands pressed against a
    // door that did not open (he was struck as he reached it) steps back and walks in again.
    Road::Custom Go(float x) {
        return [this, x, best = -1e9f, stuck = 0, back = 0](Loader&, Input& in, PlayerController& hero, int) mutable {
            const float at = hero.transform()->position().x;
            if (back > 0) {  // back a step, then jump at the door: a flier may sit pressed against it
                --back;
                Road::Axes(in, back > 20 ? -1.0f : 1.0f, 0);
                in.ScriptHold("Jump", back > 5 && back <= 20);
                return false;
            }
            Road::Axes(in, hero.isControlable && hero.canMove ? 1 : 0, 0);
            if (FlierInTheWay(in, hero)) {
                stuck = 0;
            } else if (float a; way_.Drive(in, hero, a)) {
                Road::Axes(in, a, 0);
                stuck = 0;
            } else if (hero.isControlable && hero.canMove && at <= best + 0.01f) {
                if (++stuck > 40) back = 40, stuck = 0;
            } else {
                stuck = 0;
            }
            best = std::max(best, at);
            return hero.isControlable && at >= x;
        };
    }
    // A flier that has come down into the hero's way (the clearer leaves fliers alone): stand and
    // throw at it while there is something to throw.
    bool FlierInTheWay(Input& in, PlayerController& hero) {
        --flierCooldown_;
        if (!hero.isControlable || !HasPotions(hero)) return false;
        const engine::Vector3 h = hero.transform()->position();
        for (game::EnemyGameObject* e : hero.world().FindObjectsOfType<game::EnemyGameObject>()) {
            if (e->enemyIsDied || e->GetEnemyType() != game::EnemyType::Flying) continue;
            const engine::Vector3 p = e->transform()->position();
            const float d = p.x - h.x, dy = p.y - h.y;
            if (d < -0.3f || d > 3.8f || dy < -0.8f || dy > 1.8f) continue;
            if (d < 2.2f && flierBacking_ < 50) {  // too close to throw: step back first
                ++flierBacking_;
                Road::Axes(in, -1, 0);
                return true;
            }
            if (d < 1.0f) continue;
            Road::Axes(in, hero.playerIsLookingRight ? 0.0f : 0.2f, 0);
            if (hero.playerIsOnGround && !hero.playerIsUsingPowerUp && flierCooldown_ <= 0) {
                in.ScriptTap("Attack");
                flierCooldown_ = fight_through::WayClearer::FramesBetweenThrows;
                flierBacking_ = 0;
            }
            return true;
        }
        return false;
    }
    static bool HasPotions(PlayerController& hero) {
        game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
        return holder && holder->HasPowerUp() && holder->powerUpAmount() != 0;
    }
    // Steps right until the hero stands at x, then stops.
    static Road::Custom Board(float x) {
        return [x](Loader&, Input& in, PlayerController& hero, int) {
            const float at = hero.transform()->position().x;
            Road::Axes(in, at < x ? 1.0f : 0.0f, 0);
            return at >= x && hero.playerIsOnGround;
        };
    }

    fight_through::WayClearer way_;
    int flierCooldown_ = 0, flierBacking_ = 0;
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
