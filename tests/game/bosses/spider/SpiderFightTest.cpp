// The fight with The Spider on Floor5, as a player plays it: from the floor's arrival over the
// hall's trench and step, through the quiet room into its arena, the fight itself, and on
// through the far door and the floor door up to Floor6. tests/fixtures/SpiderFight.rec holds
// it; re-record it when Floor5 or the spider's tuning changes:
// NIGHTSPIRE_RECORD_SPIDER=<absolute path of the fixture> runs the scripted fight below and
// writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "game/bosses/spider/TheSpiderController.h"
#include "game/projectiles/BallProjectile.h"
#include "../BossFight.h"

using engine::Input;
using engine::Vector3;
using game::PlayerController;
using game::TheSpiderController;
using scene_testing::Loader;
using SpiderState = TheSpiderController::SpiderState;

namespace {

constexpr float ArenaLeft = 58.5f, ArenaRight = 83.5f;  // where the hero may stand in the battle zone

// Drives the hero as a player would: over the trench and the step, through the quiet room and
// into the arena; there the fight as every fight is played, throwing while the spider hangs
// low enough for the arc to meet it; once it is gone, through the far door and up the floor
// door.
class FightScript {
public:
    using Gate = boss_fight::Road::Gate;
    FightScript() {
        road_.Walk(18.3f, Gate::ControllableInGame)  // once the floor has loaded: over the potions to the trench
            .Jump(25, 25)                               // over the trench
            .Walk(24.6f, Gate::Always)                  // to the step
            .Jump(14, 20)                               // up it and on
            .Walk(63, Gate::CanMove, true)  // through the quiet room and the arena door, past the activator
            .Fight(player_.Fighting())
            .Walk(99.8f, Gate::CanMove, true)  // through the far door to the floor door
            .Up();
    }
    boss_fight::Road& road() { return road_; }

private:
    static bool Low(Vector3 hero, Vector3 spider) {
        const float side = std::fabs(spider.x - hero.x);
        return spider.y - hero.y < 3.2f && side > 1.6f && side < 3.8f;
    }
    boss_fight::FightPlayer player_{{ArenaLeft, ArenaRight, 3.0f, 0.8f, Low}};
    boss_fight::Road road_;
};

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

// What the spider shows of its own: it comes down to the hero, and its thread goes with it.
struct SpiderWatch {
    bool droppedToTheHero = false;
    bool threadGone = false;
    bool killed = false;  // it dies and is gone within one frame: the log tells
    engine::Ref<engine::GameObject> thread;
    boss_fight::Watcher Watcher() {
        return [this](Loader& f, game::EnemyGameObject* boss) {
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
}

}  // namespace

TEST(SpiderFight, AScriptedHeroBeatsItAndWalksOnUpToFloor6) {
    FightScript script;
    SpiderWatch watch;
    const boss_fight::Fight fight = SpiderFight();
    boss_fight::Report report = boss_fight::Scripted(fight, script.road(), watch.Watcher());
    ExpectAWonSpiderFight(fight, report, watch);
}

// The committed recording, replayed with no script: the same fight, frame for frame.
TEST(SpiderFight, TheRecordedFightBeatsItOpensTheArenaAndEndsItsMusic) {
    SpiderWatch watch;
    const boss_fight::Fight fight = SpiderFight();
    boss_fight::Report report = boss_fight::Replayed(fight, watch.Watcher());
    ExpectAWonSpiderFight(fight, report, watch);
}
