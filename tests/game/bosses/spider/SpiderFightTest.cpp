// The fight with The Spider on Floor5, as a player plays it: from the floor's arrival over the
// hall's trench and step, past the skeletons, the turret and the beams, across the pit on the
// travelling platform, through the guard room and the quiet room into its arena, the fight
// itself, and on through the far door and the floor door up to Floor6. This is Floor5's road
// (registered for runs that climb floor after floor) and tests/fixtures/SpiderFight.rec its
// recording; re-record it when Floor5 or the spider's tuning changes:
// NIGHTSPIRE_RECORD_SPIDER=<absolute path of the fixture> runs the scripted fight below and
// writes the recording there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "game/bosses/spider/TheSpiderController.h"
#include "game/floors/BeamCrossing.h"
#include "game/floors/FloorRun.h"
#include "game/floors/WalkOn.h"
#include "game/powerups/PowerUpHolderController.h"
#include "game/enemies/FollowWayPointsController.h"
#include "game/projectiles/BallProjectile.h"
#include "../../enemies/roster/FightThrough.h"
#include "../BossFight.h"

using boss_fight::Road;
using engine::Input;
using engine::Vector3;
using game::PlayerController;
using game::TheSpiderController;
using scene_testing::Loader;
using SpiderState = TheSpiderController::SpiderState;

namespace {

constexpr float ArenaLeft = 172.5f, ArenaRight = 197.5f;  // where the hero may stand in the battle zone
constexpr float PastActivator = 177, FloorDoor = 211.8f;
constexpr float HalfMoon = 68.5f;  // its hanging point: it sweeps from half a unit to six and a half right of it
constexpr float Lasers[] = {79.5f, 85.5f};
constexpr float StepTop = -11, StepStand = 28.2f;  // the hall's step: its top, and where to stand on it
constexpr float HallDoor = 36;
constexpr float LeapWithin = 2.0f;  // how close under the step the soldier is let come before the leap
constexpr int LeapFrames = 22;
constexpr float LandBy = HallDoor - 2.8f;
constexpr float PitEdge = 98, DeckA = 100, DeckB = 108;  // the platform pit's near edge and the deck's stops

// Drives the hero as a player would: over the trench and the step, past the walkers with the
// floor's potions, past the beams as they go dark, over the pit on the platform, through the
// guard room and the quiet room and into the arena; there the fight as every fight is played,
// throwing while the spider hangs low enough for the arc to meet it; once it is gone, through
// the far door and up the floor door.
class Floor5Run : public floor_runs::FloorRun {
public:
    using Gate = Road::Gate;
    Floor5Run() {
        auto clear = [this](Input& in, PlayerController& hero) {
            if (float a; way_.Drive(in, hero, a)) Road::Axes(in, a, 0);
        };
        road_.Walk(18.3f, Gate::ControllableInGame, false, clear)  // once the floor has loaded: over the potions to the trench
            .Jump(25, 25)                                            // over the trench
            .Walk(24.6f, Gate::Always)                               // to the step
            .Then(OverTheSoldier())                                  // up it, and over the soldier from its top
            .Then(BackAtTheSoldier())
            .Then(BackTo(HallDoor - 4.2f))  // out of the door's side zone the leap landed in, to walk in through it
            .Then(walk_.To(HalfMoon - 1.1f))  // past the skeletons, into the beams' room
            .Then(beam_crossing::PastTheBeam(HalfMoon, HalfMoon - 0.6f, HalfMoon + 7.3f))
            .Then(beam_crossing::PastTheBeam(Lasers[0], Lasers[0] - 1.4f, Lasers[0] + 1.2f))
            .Then(beam_crossing::PastTheBeam(Lasers[1], Lasers[1] - 1.4f, Lasers[1] + 1.2f))
            .Walk(PitEdge - 0.6f, Gate::CanMove, true)  // through the platform room's door to the pit's edge
            .Then(OnToTheDeck())
            .Then(Ride())
            .Walk(PastActivator, Gate::CanMove, true, clear)  // through the guard room, the quiet room, the arena door
            .Fight(player_.Fighting())
            .Walk(FloorDoor, Gate::CanMove, true)  // through the far door to the floor door
            .Up();
    }
    Road& road() override { return road_; }
    game::EnemyGameObject* boss(engine::World& w) override { return boss_fight::Find<TheSpiderController>(w); }

private:
    static engine::Transform* Deck(Loader& f) {
        for (game::FollowWayPointsController* p : f.w.world().FindObjectsOfType<game::FollowWayPointsController>())
            if (p->gameObject()->name == "Platform") return p->transform();
        return nullptr;
    }
    // At the pit's edge until the deck waits at it, then onto the deck's middle.
    static Road::Custom OnToTheDeck() {
        auto boarding = std::make_shared<bool>(false);
        return [=](Loader& f, Input& in, PlayerController& hero, int) {
            engine::Transform* deck = Deck(f);
            if (!deck) return true;
            const float d = deck->position().x, x = hero.transform()->position().x;
            *boarding |= std::fabs(d - DeckA) < 0.25f;
            if (!*boarding) {  // hold the edge: the eyeball's blows push
                const float wait = PitEdge - 0.6f;
                Road::Axes(in, x < wait - 0.2f ? 1.0f : (x > wait + 0.2f ? -1.0f : 0.0f), 0);
                return false;
            }
            Road::Axes(in, x < d - 0.2f ? 1.0f : 0.0f, 0);
            return x >= d - 0.2f && hero.playerIsOnGround;
        };
    }
    // Stands on the deck to its far stop, then walks off it onto the far side.
    static Road::Custom Ride() {
        return [](Loader& f, Input& in, PlayerController& hero, int) {
            engine::Transform* deck = Deck(f);
            const bool there = !deck || deck->position().x > DeckB - 0.25f;
            Road::Axes(in, there ? 1.0f : 0.0f, 0);
            return hero.transform()->position().x > PitEdge + 12.5f;
        };
    }
    // Up onto the step, and over the soldier from its top: it walks up to the step's face, and a
    // hero who lands at its foot has no room to step back and throw (the throws fly over it), so
    // he waits up here until it is close under him and jumps it, keeping his potions for the
    // shield hall.
    static Road::Custom OverTheSoldier() {
        auto leap = std::make_shared<int>(-1);  // the frame the leap began
        return [=](Loader&, Input& in, PlayerController& hero, int frames) {
            const Vector3 h = hero.transform()->position();
            if (*leap >= 0) {
                in.ScriptHold("Jump", frames - *leap < LeapFrames);
                Road::Axes(in, h.x < LandBy ? 1.0f : 0.0f, 0);  // short of the door: touching it, he waits there
                return frames - *leap > LeapFrames && hero.playerIsOnGround;
            }
            in.ScriptHold("Jump", frames < 14);
            Road::Axes(in, h.x < StepStand ? 1.0f : 0.0f, 0);
            if (frames < 20 || h.y < StepTop - 0.3f || !hero.playerIsOnGround || !hero.isControlable) return false;
            float nearest = 1e9f;
            for (game::EnemyGameObject* e : hero.world().FindObjectsOfType<game::EnemyGameObject>()) {
                const Vector3 p = e->transform()->position();
                if (e->enemyIsDied || e->GetEnemyType() == game::EnemyType::Flying || h.y - p.y < 1) continue;
                if (p.x > h.x) nearest = std::min(nearest, p.x - h.x);
            }
            if (nearest < LeapWithin || nearest > 9 || frames > 60 * 6) *leap = frames;
            return false;
        };
    }
    // Turned back on the soldier left behind, potions at it until it is gone: the hall door does
    // not take the hero at once, and it would hit him from behind while he waits there. A soldier
    // that keeps out of a throw's reach is left after a few seconds.
    Road::Custom BackAtTheSoldier() {
        return [this](Loader&, Input& in, PlayerController& hero, int frames) {
            const fight_through::Move m = back_.Frame(hero, -1);
            in.ScriptHold("Jump", m.jump);
            if (m.attack) in.ScriptTap("Attack");
            const bool atTheDoor = hero.transform()->position().x > HallDoor - 2.2f;
            Road::Axes(in, m.takeOver && !(atTheDoor && m.axis > 0) ? m.axis : 0, 0);
            game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
            const bool done = !holder || !holder->HasPowerUp() || !Behind(hero) || frames > 60 * 4;
            return hero.isControlable && !m.takeOver && done;
        };
    }
    // Left to x, walking backwards.
    static Road::Custom BackTo(float x) {
        return [=](Loader&, Input& in, PlayerController& hero, int) {
            const bool there = hero.transform()->position().x <= x;
            Road::Axes(in, there ? 0.0f : -1.0f, 0);
            return there;
        };
    }
    // A live walker on the hero's level within a throw behind him.
    static bool Behind(PlayerController& hero) {
        const Vector3 h = hero.transform()->position();
        for (game::EnemyGameObject* e : hero.world().FindObjectsOfType<game::EnemyGameObject>()) {
            const Vector3 p = e->transform()->position();
            if (e->enemyIsDied || e->GetEnemyType() == game::EnemyType::Flying || std::fabs(p.y - h.y) > 1) continue;
            if (p.x < h.x && h.x - p.x < 6) return true;
        }
        return false;
    }
    static bool Low(Vector3 hero, Vector3 spider) {
        const float side = std::fabs(spider.x - hero.x);
        return spider.y - hero.y < 3.2f && side > 1.6f && side < 3.8f;
    }
    fight_through::WayClearer way_;
    floor_runs::WalkOn walk_;
    fight_through::WayClearer back_;
    boss_fight::FightPlayer player_{{ArenaLeft, ArenaRight, 3.0f, 0.8f, Low}};
    Road road_;
};

const floor_runs::Registration registered(5, [] { return std::make_unique<Floor5Run>(); });

// The drops and the webs, counted as they come: the phases are the spider's own, not states.
boss_fight::Fight SpiderFight() {
    auto drops = std::make_shared<std::pair<int, bool>>(0, false);  // drops begun, dropping now
    auto webs = std::make_shared<std::set<std::uint64_t>>();
    auto timesRun = [drops, webs](game::EnemyGameObject& boss, const std::string& attack) {
        if (attack == "MoveDownY") {
            const bool dropping = static_cast<TheSpiderController&>(boss).spiderState == SpiderState::MoveDownY;
            drops->first += dropping && !drops->second;
            drops->second = dropping;
            return drops->first;
        }
        for (game::BallProjectile* p : boss.world().FindObjectsOfType<game::BallProjectile>())
            if (p->gameObject()->name == "SpiderWeb") webs->insert(p->gameObject()->GetInstanceID());
        return static_cast<int>(webs->size());
    };
    return {"Floor5", "Floor6", game::SceneId::Floor5, NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/SpiderFight.rec",
            "NIGHTSPIRE_RECORD_SPIDER", 25, boss_fight::Find<TheSpiderController>, boss_fight::PotionThrow, false,
            {"MoveDownY", "SpiderWeb"}, timesRun};
}

// What the spider shows of its own: it comes down to the hero, and its thread goes with it;
// and what the floor showed on the way, as every floor's run reports it.
struct SpiderWatch {
    floor_runs::FloorWatch floor{5};
    bool droppedToTheHero = false;
    bool threadGone = false;
    bool killed = false;  // it dies and is gone within one frame: the log tells
    engine::Ref<engine::GameObject> thread;
    boss_fight::Watcher Watcher() {
        return [this](Loader& f, game::EnemyGameObject* boss) {
            floor.Observe(f);
            if (auto* spider = static_cast<TheSpiderController*>(boss)) {
                thread = spider->spiderWeb;
                if (PlayerController* hero = f.Hero())
                    droppedToTheHero |= spider->transform()->position().y - hero->transform()->position().y < 2.2f;
            } else {
                threadGone = thread.Get() == nullptr;
            }
            killed = f.w.Log().Contains("The Spider is destroyed");
        };
    }
};

void ExpectAWonSpiderFight(const boss_fight::Fight& fight, const boss_fight::Report& r, const SpiderWatch& s) {
    boss_fight::ExpectAWonFight(fight, r);
    boss_fight::ExpectAFairFight(fight, r);
    EXPECT_TRUE(s.droppedToTheHero) << "it came down to the hero's height";
    EXPECT_TRUE(s.killed) << "beaten, not merely gone";
    EXPECT_TRUE(s.threadGone) << "its thread went with it";
    const floor_runs::FloorReport& floor = s.floor.report();
    std::printf("%s\n", floor.Line().c_str());
    EXPECT_EQ(floor.deaths, 0);
    for (const char* kind : {"GhostlyEyeball", "SkeletonSoldier", "SkeletonSoldierShield", "ParasiteZombie"})
        EXPECT_EQ(floor.kinds.count(kind), 1u) << kind << " came into view; " << floor.Line();
}

}  // namespace

TEST(SpiderFight, AScriptedHeroBeatsItAndWalksOnUpToFloor6) {
    Floor5Run run;
    SpiderWatch watch;
    const boss_fight::Fight fight = SpiderFight();
    boss_fight::Report report = boss_fight::Scripted(fight, run.road(), watch.Watcher());
    ExpectAWonSpiderFight(fight, report, watch);
}

// The committed recording, replayed with no script: the same fight, frame for frame.
TEST(SpiderFight, TheRecordedFightBeatsItOpensTheArenaAndEndsItsMusic) {
    SpiderWatch watch;
    const boss_fight::Fight fight = SpiderFight();
    boss_fight::Report report = boss_fight::Replayed(fight, watch.Watcher());
    ExpectAWonSpiderFight(fight, report, watch);
}

// As a climb brings the hero up: hurt and holding a potion, at the seeds a climb may play the
// floor at. With less than about half his health the hall's blows and the platform room's
// zombie are too much for this road; a climb brings him up with more.
TEST(SpiderFight, AHurtHeroHoldingAPotionGetsThroughAtEverySeed) {
    for (const float health : {10.0f, 6.0f})
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            const floor_runs::Arrival a{.health = health, .holding = "PowerUps/PotionPickUp", .seed = seed};
            SCOPED_TRACE(a.Name());
            const floor_runs::FloorReport r = floor_runs::ScriptedArrival(5, a);
            EXPECT_TRUE(r.reachedNext);
            EXPECT_EQ(r.deaths, 0);
        }
}
