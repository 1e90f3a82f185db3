// The fight with The Spider on Floor5, as a player plays it: from the floor's arrival over the
// hall's trench and step, through the quiet room into its arena, the fight itself, and on
// through the far door and the floor door up to Floor6. tests/fixtures/SpiderFight.rec holds
// it; re-record it when Floor5 or the spider's tuning changes:
// NIGHTSPIRE_RECORD_SPIDER=<absolute path of the fixture> runs the scripted fight below and
// writes the recording there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/spider/TheSpiderController.h"
#include "game/combat/DamageController.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/world/BossAreaManager.h"
#include "game/world/RoomDoor.h"

using engine::Input;
using engine::Vector3;
using game::PlayerController;
using game::TheSpiderController;
using scene_testing::Loader;
using SpiderState = TheSpiderController::SpiderState;

namespace {

const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/SpiderFight.rec";
const char* const BossMusic = "Music/boss_theme.ogg";
constexpr std::uint64_t Seed = 25;
constexpr int MaxFrames = 60 * 300;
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

// What the fight showed, frame by frame.
struct FightReport {
    bool spiderAppeared = false, spiderGone = false, threadGone = false;
    bool droppedToTheHero = false;
    bool bossMusicPlayed = false, bossMusicEnded = false;
    bool doorsLockedDuringFight = true, doorsOpenAfter = false;
    bool battleZoneEntered = false;
    bool reachedFloor6 = false;
    bool killed = false;  // it dies and is gone within one frame: the log tells
    int heroHealthAtEnd = 0;
    int potionsThrown = 0;
    bool struckByHand = false;  // the hero's debug weapon came out
};

game::RoomDoor* Door(Loader& f, const std::string& name) {
    for (game::RoomDoor* d : f.w.world().FindObjectsOfType<game::RoomDoor>())
        if (d->name() == name) return d;
    return nullptr;
}

void Observe(Loader& f, FightReport& r, engine::Ref<engine::GameObject>& thread) {
    if (f.Active() == "Floor6") {
        if (PlayerController* hero = f.Hero(); hero && hero->isControlable && f.gm->InGame()) r.reachedFloor6 = true;
        return;
    }
    if (f.Active() != "Floor5") return;
    TheSpiderController* spider = f.w.world().FindObjectOfType<TheSpiderController>();
    game::RoomDoor* arena = Door(f, "ArenaDoor");
    game::RoomDoor* far = Door(f, "ArenaFarDoor");
    if (game::BossAreaManager* a = f.w.world().FindObjectOfType<game::BossAreaManager>(); a && a->inBossBattle)
        r.battleZoneEntered = true;
    engine::AudioSource* music = nullptr;
    if (game::AudioManager* audio = game::AudioManager::instance()) music = audio->audioSourceMusic.Get();
    const bool bossMusicOn = music && music->clip.path == BossMusic && music->GetVolume() > 0;
    if (spider) {
        r.spiderAppeared = true;
        thread = spider->spiderWeb;
        if (PlayerController* hero = f.Hero())
            r.droppedToTheHero |= spider->transform()->position().y - hero->transform()->position().y < 2.2f;
        if ((arena && arena->active) || (far && far->active)) r.doorsLockedDuringFight = false;
        r.bossMusicPlayed |= bossMusicOn;
    } else if (r.spiderAppeared) {
        r.spiderGone = true;
        r.threadGone = thread.Get() == nullptr;
        r.doorsOpenAfter = arena && far && arena->active && far->active;
        r.bossMusicEnded |= !bossMusicOn;
    }
    r.killed = f.w.Log().Contains("The Spider is destroyed");
    if (PlayerController* hero = f.Hero()) r.heroHealthAtEnd = static_cast<int>(hero->health);
    for (game::DamageController* d : f.w.world().FindObjectsOfType<game::DamageController>())
        if (d->gameObject()->name == "DebugHitBox") r.struckByHand = true;
}

void CountThrows(FightReport& r) {
    auto* silent = engine::Audio::Silent();
    if (!silent) return;
    for (const auto& p : silent->played) r.potionsThrown += p.clip == "Sounds/throw.wav";
}

FightReport RunFight(Loader& f, FightScript* script) {
    FightReport report;
    engine::Ref<engine::GameObject> thread;
    for (int i = 0; i < MaxFrames && !report.reachedFloor6; ++i) {
        PlayerController* hero = f.Hero();
        if (script && hero && f.Active() == "Floor5")
            script->Frame(f, f.w.Input(), *hero, f.w.world().FindObjectOfType<TheSpiderController>());
        f.w.StepFrames(1);
        Observe(f, report, thread);
        if (!script && f.w.Input().replayFinished() && !report.reachedFloor6) {
            f.w.StepSeconds(1);
            Observe(f, report, thread);
            break;
        }
    }
    CountThrows(report);
    return report;
}

void ExpectAWonFight(const FightReport& r) {
    EXPECT_TRUE(r.spiderAppeared);
    EXPECT_TRUE(r.battleZoneEntered);
    EXPECT_TRUE(r.droppedToTheHero) << "it came down to the hero's height";
    EXPECT_TRUE(r.bossMusicPlayed) << "the boss music plays while it is there";
    EXPECT_TRUE(r.doorsLockedDuringFight) << "both arena doors stay shut while it is there";
    EXPECT_TRUE(r.killed) << "beaten, not merely gone";
    EXPECT_TRUE(r.spiderGone);
    EXPECT_TRUE(r.threadGone) << "its thread went with it";
    EXPECT_TRUE(r.doorsOpenAfter);
    EXPECT_TRUE(r.bossMusicEnded);
    EXPECT_TRUE(r.reachedFloor6) << "the way up is free";
    EXPECT_GT(r.heroHealthAtEnd, 0);
    EXPECT_GT(r.potionsThrown, 0);
    EXPECT_FALSE(r.struckByHand) << "beaten with potions alone";
}

}  // namespace

TEST(SpiderFight, AScriptedHeroBeatsItAndWalksOnUpToFloor6) {
    Loader f;
    engine::Random::InitState(Seed);
    if (const char* record = std::getenv("NIGHTSPIRE_RECORD_SPIDER")) {
        ASSERT_TRUE(f.w.Input().StartRecording(record, Seed));
    }
    f.helper->LoadScene(game::SceneId::Floor5);
    FightScript script;
    FightReport report = RunFight(f, &script);
    ExpectAWonFight(report);
    if (!report.reachedFloor6) ADD_FAILURE() << "stopped at step " << script.step() << "\n" << f.w.Log().Dump();
}

// The committed recording, replayed with no script: the same fight, frame for frame.
TEST(SpiderFight, TheRecordedFightBeatsItOpensTheArenaAndEndsItsMusic) {
    Loader f;
    std::uint64_t seed = 0;
    ASSERT_TRUE(f.w.Input().StartReplay(Fixture, &seed)) << Fixture;
    engine::Random::InitState(seed);
    f.helper->LoadScene(game::SceneId::Floor5);
    ExpectAWonFight(RunFight(f, nullptr));
}
