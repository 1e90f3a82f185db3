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
    void Frame(Loader& f, Input& in, PlayerController& hero, TheSpiderController* spider) {
        Vector3 p = hero.transform()->position();
        auto axes = [&](float h, float v) {
            in.ScriptAxis("Horizontal", h);
            in.ScriptAxis("Vertical", v);
        };
        ++framesInStep_;
        --cooldown_;
        in.ScriptHold("Jump", false);
        switch (step_) {
            case 0:  // once the floor has loaded: over the potions to the trench's edge
                axes(hero.isControlable && f.gm->InGame() ? 1 : 0, 0);
                if (p.x >= 18.3f) Next();
                break;
            case 1:  // over the trench
                axes(1, 0);
                in.ScriptHold("Jump", framesInStep_ < 25);
                if (framesInStep_ > 25 && hero.playerIsOnGround) Next();
                break;
            case 2:  // to the step
                axes(1, 0);
                if (p.x >= 24.6f) Next();
                break;
            case 3:  // up the step and on
                axes(1, 0);
                in.ScriptHold("Jump", framesInStep_ < 14);
                if (framesInStep_ > 20 && hero.playerIsOnGround) Next();
                break;
            case 4:  // through the quiet room, over its potions, through the arena door and past the activator
                axes(hero.canMove ? 1 : 0, 0);
                if (hero.isControlable && p.x >= 63) Next();
                break;
            case 5:  // the fight, until it is gone
                if (spider) {
                    seenSpider_ = true;
                    Fight(in, hero, *spider);
                    framesInStep_ = 0;
                } else {
                    axes(0, 0);
                    if (seenSpider_ && framesInStep_ > 60) Next();
                }
                break;
            case 6:  // through the far door to the floor door
                axes(hero.canMove ? 1 : 0, 0);
                if (hero.isControlable && p.x >= 99.8f) Next();
                break;
            case 7:  // up, in front of it
                axes(0, framesInStep_ > 10 ? 1 : 0);
                if (!hero.isControlable) Next();
                break;
            default:
                axes(0, 0);
                break;
        }
    }
    int step() const { return step_; }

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
    void Next() {
        ++step_;
        framesInStep_ = 0;
    }
    int step_ = 0;
    int framesInStep_ = 0;
    int cooldown_ = 0;
    bool seenSpider_ = false;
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
    boss_fight::Report report = boss_fight::Scripted(
        Spider,
        [&](Loader& f, Input& in, PlayerController& hero, game::EnemyGameObject* boss) {
            script.Frame(f, in, hero, static_cast<TheSpiderController*>(boss));
        },
        [&](Loader&) { return "step " + std::to_string(script.step()); }, watch.Watcher());
    ExpectAWonSpiderFight(report, watch);
}

// The committed recording, replayed with no script: the same fight, frame for frame.
TEST(SpiderFight, TheRecordedFightBeatsItOpensTheArenaAndEndsItsMusic) {
    SpiderWatch watch;
    boss_fight::Report report = boss_fight::Replayed(Spider, watch.Watcher());
    ExpectAWonSpiderFight(report, watch);
}
