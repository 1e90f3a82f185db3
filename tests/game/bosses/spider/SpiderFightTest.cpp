// The fight with The Spider on Floor5, as a player plays it: from the floor's arrival over the
// hall's trench and step, through the quiet room into its arena, the fight itself, and on
// through the far door and the floor door up to Floor6. tests/fixtures/SpiderFight.rec holds
// it; re-record it when Floor5 or the spider's tuning changes:
// NIGHTSPIRE_RECORD_SPIDER=<absolute path of the fixture> runs the scripted fight below and
// writes the recording there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "game/bosses/spider/TheSpiderController.h"
#include "../BossFight.h"

using engine::Input;
using engine::Vector3;
using game::PlayerController;
using game::TheSpiderController;
using scene_testing::Loader;
using SpiderState = TheSpiderController::SpiderState;

namespace {

constexpr float ArenaLeft = 58.5f, ArenaRight = 83.5f;  // where the hero may stand in the battle zone

// Drives the hero from its state and the spider's, as a player would: over the trench and the
// step, through the quiet room and into the arena; there it steps
// aside from every drop and throws at the spider while it hangs low; once it is gone, through
// the far door and up the floor door.
class FightScript {
public:
    using Gate = boss_fight::Road::Gate;
    FightScript() {
        road_.everyFrame = [this] { --cooldown_; };
        road_.Walk(18.3f, Gate::ControllableInGame)  // once the floor has loaded: over the potions to the trench
            .Jump(25, 25)                               // over the trench
            .Walk(24.6f, Gate::Always)                  // to the step
            .Jump(14, 20)                               // up it and on
            .Walk(63, Gate::CanMove, true)  // through the quiet room and the arena door, past the activator
            .Fight([this](Input& in, PlayerController& hero, game::EnemyGameObject& boss) {
                Fight(in, hero, static_cast<TheSpiderController&>(boss));
            })
            .Walk(99.8f, Gate::CanMove, true)  // through the far door to the floor door
            .Up();
    }
    boss_fight::Road& road() { return road_; }

private:
    static bool Facing(PlayerController& hero, float dx) {
        return hero.transform()->localEulerAngles().y < 90 ? dx >= 0 : dx < 0;
    }
    // Keep about three steps from where the spider hangs (on the side with room), facing it;
    // throw while it hangs low enough for the arc to meet it.
    void Fight(Input& in, PlayerController& hero, TheSpiderController& spider) {
        Vector3 h = hero.transform()->position();
        Vector3 s = spider.transform()->position();
        const float dx = s.x - h.x;
        float side = dx >= 0 ? 1.0f : -1.0f;
        float goal = s.x - side * 3.0f;
        if (goal < ArenaLeft || goal > ArenaRight) goal = s.x + side * 3.0f;
        // While it crawls on the ceiling, wait where it will drop: under it, once, then away.
        const bool low = s.y - h.y < 3.2f;
        float axis = std::fabs(goal - h.x) > 0.3f ? (goal > h.x ? 1.0f : -1.0f) : 0.0f;
        if (!low && spider.spiderState == SpiderState::MoveX) axis = 0;
        const bool facing = Facing(hero, dx);
        if (axis == 0 && !facing) axis = (dx >= 0 ? 1.0f : -1.0f) * 0.2f;  // a nudge to face it
        in.ScriptAxis("Horizontal", axis);
        in.ScriptAxis("Vertical", 0);
        if (spider.enemyIsDied || cooldown_ > 0 || !facing) return;
        if (low && std::fabs(dx) < 3.8f && std::fabs(dx) > 1.6f) {
            in.ScriptTap("Attack");
            cooldown_ = 40;
        }
    }
    boss_fight::Road road_;
    int cooldown_ = 0;
};

const boss_fight::Fight Spider{"Floor5", "Floor6", game::SceneId::Floor5,
                               NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/SpiderFight.rec", "NIGHTSPIRE_RECORD_SPIDER", 25,
                               boss_fight::Find<TheSpiderController>, boss_fight::PotionThrow, false};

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

void ExpectAWonSpiderFight(const boss_fight::Report& r, const SpiderWatch& s) {
    boss_fight::ExpectAWonFight(Spider, r);
    EXPECT_TRUE(s.droppedToTheHero) << "it came down to the hero's height";
    EXPECT_TRUE(s.killed) << "beaten, not merely gone";
    EXPECT_TRUE(s.threadGone) << "its thread went with it";
}

}  // namespace

TEST(SpiderFight, AScriptedHeroBeatsItAndWalksOnUpToFloor6) {
    FightScript script;
    SpiderWatch watch;
    boss_fight::Report report = boss_fight::Scripted(Spider, script.road(), watch.Watcher());
    ExpectAWonSpiderFight(report, watch);
}

// The committed recording, replayed with no script: the same fight, frame for frame.
TEST(SpiderFight, TheRecordedFightBeatsItOpensTheArenaAndEndsItsMusic) {
    SpiderWatch watch;
    boss_fight::Report report = boss_fight::Replayed(Spider, watch.Watcher());
    ExpectAWonSpiderFight(report, watch);
}
