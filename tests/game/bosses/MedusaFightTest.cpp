// The fight with Medusa at the end of Floor3, as a player plays it: from the floor's arrival
// through the hall into her arena, the fight itself, and on through the far door and the floor
// door up to Floor4. tests/fixtures/MedusaFight.rec holds it; re-record it when Floor3 or her
// tuning changes: NIGHTSPIRE_RECORD_MEDUSA=<absolute path of the fixture> runs the scripted
// fight below and writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/MedusaBossController.h"
#include "game/combat/DamageController.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/world/BossAreaManager.h"
#include "game/world/RoomDoor.h"
#include "../enemies/roster/FightThrough.h"

using engine::Input;
using engine::Vector3;
using game::MedusaBossController;
using game::PlayerController;
using scene_testing::Loader;

namespace {

const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/MedusaFight.rec";
const char* const BossMusic = "Music/boss_theme.ogg";
constexpr std::uint64_t Seed = 21;
constexpr int MaxFrames = 60 * 300;

// Drives the hero from its state and Medusa's, as a player would: over the hall's step and
// trench (throwing the hall's potion at the walkers there), through the arena door over the
// potions there, then throwing them at her whenever she
// swoops low; once she is gone, through the far door and up the floor door.
class FightScript {
public:
    void Frame(Input& in, PlayerController& hero, MedusaBossController* medusa) {
        Vector3 p = hero.transform()->position();
        auto axes = [&](float h, float v) {
            in.ScriptAxis("Horizontal", h);
            in.ScriptAxis("Vertical", v);
        };
        ++framesInStep_;
        in.ScriptHold("Jump", false);
        switch (step_) {
            case 0:  // out of the arrival door to the hall's step
                axes(hero.isControlable ? 1 : 0, 0);
                if (float a; Clear(in, hero, a)) axes(a, 0);
                if (p.x >= 10.4f) Next();
                break;
            case 1:  // up the step
                axes(1, 0);
                in.ScriptHold("Jump", framesInStep_ < 14);
                if (framesInStep_ > 20 && hero.playerIsOnGround) Next();
                break;
            case 2:  // along it and down, to the trench's edge
                axes(1, 0);
                if (float a; Clear(in, hero, a)) axes(a, 0);
                if (p.x >= 22.6f) Next();
                break;
            case 3:  // over the trench
                axes(1, 0);
                in.ScriptHold("Jump", framesInStep_ < 25);
                if (framesInStep_ > 25 && hero.playerIsOnGround) Next();
                break;
            case 4:  // through the arena door and past the activator
                axes(hero.canMove ? 1 : 0, 0);
                if (float a; Clear(in, hero, a)) axes(a, 0);
                if (hero.isControlable && p.x >= 54) Next();
                break;
            case 5:  // the fight, until she is gone
                if (medusa) {
                    seenMedusa_ = true;
                    Fight(in, hero, *medusa);
                } else {
                    axes(0, 0);
                    if (seenMedusa_ && framesInStep_ > 60) Next();
                }
                if (medusa) framesInStep_ = 0;
                break;
            case 6:  // through the far door to the floor door
                axes(hero.canMove ? 1 : 0, 0);
                if (hero.isControlable && p.x >= 87.8f) Next();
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
    // Keep a few steps to her side (the side with room), facing her, and throw a potion when she
    // swoops low enough for the arc to meet her.
    void Fight(Input& in, PlayerController& hero, MedusaBossController& medusa) {
        Vector3 h = hero.transform()->position();
        Vector3 m = medusa.transform()->position();
        const float dx = m.x - h.x;
        const float side = dx >= 0 ? 1.0f : -1.0f;
        float goal = m.x - side * 2.2f;
        if (goal < 46.5f || goal > 71.5f) goal = m.x + side * 2.2f;
        float axis = std::fabs(goal - h.x) > 0.3f ? (goal > h.x ? 1.0f : -1.0f) : 0.0f;
        const bool facing = hero.transform()->localEulerAngles().y < 90 ? dx >= 0 : dx < 0;
        if (axis == 0 && !facing) axis = side * 0.2f;  // a nudge to face her
        in.ScriptAxis("Horizontal", axis);
        in.ScriptAxis("Vertical", 0);
        --cooldown_;
        if (medusa.enemyIsDied || cooldown_ > 0 || !facing) return;
        if (m.y - h.y < 2.3f && std::fabs(dx) < 3.2f && std::fabs(dx) > 1.2f) {
            in.ScriptTap("Attack");
            cooldown_ = 40;
        }
    }
    // The walkers in the way: true while the hero stops (or steps back, by `axis`) to throw.
    bool Clear(Input& in, PlayerController& hero, float& axis) {
        const fight_through::Move m = way_.Frame(hero);
        in.ScriptHold("Jump", m.jump);
        if (m.attack) in.ScriptTap("Attack");
        axis = m.axis;
        return m.takeOver;
    }
    void Next() {
        ++step_;
        framesInStep_ = 0;
    }
    fight_through::WayClearer way_;
    int step_ = 0;
    int framesInStep_ = 0;
    int cooldown_ = 0;
    bool seenMedusa_ = false;
};

// What the fight showed, frame by frame.
struct FightReport {
    bool medusaAppeared = false, medusaGone = false;
    bool bossMusicPlayed = false, bossMusicEnded = false;
    bool doorsLockedDuringFight = true, doorsOpenAfter = false;
    bool battleZoneEntered = false;
    bool reachedFloor4 = false;
    float lowestMedusaHealth = 1e9f;
    int heroHealthAtEnd = 0;
    int potionsThrown = 0;
    bool struckByHand = false;  // the hero's debug weapon came out
};

game::RoomDoor* Door(Loader& f, const std::string& name) {
    for (game::RoomDoor* d : f.w.world().FindObjectsOfType<game::RoomDoor>())
        if (d->name() == name) return d;
    return nullptr;
}

void Observe(Loader& f, FightReport& r) {
    if (f.Active() == "Floor4") {
        if (PlayerController* hero = f.Hero(); hero && hero->isControlable && f.gm->InGame()) r.reachedFloor4 = true;
        return;
    }
    if (f.Active() != "Floor3") return;
    MedusaBossController* medusa = f.w.world().FindObjectOfType<MedusaBossController>();
    game::RoomDoor* arena = Door(f, "ArenaDoor");
    game::RoomDoor* far = Door(f, "ArenaFarDoor");
    if (game::BossAreaManager* a = f.w.world().FindObjectOfType<game::BossAreaManager>(); a && a->inBossBattle)
        r.battleZoneEntered = true;
    engine::AudioSource* music = nullptr;
    if (game::AudioManager* audio = game::AudioManager::instance()) music = audio->audioSourceMusic.Get();
    const bool bossMusicOn = music && music->clip.path == BossMusic && music->GetVolume() > 0;
    if (medusa) {
        r.medusaAppeared = true;
        r.lowestMedusaHealth = std::min(r.lowestMedusaHealth, medusa->health);
        if ((arena && arena->active) || (far && far->active)) r.doorsLockedDuringFight = false;
        r.bossMusicPlayed |= bossMusicOn;
    } else if (r.medusaAppeared) {
        r.medusaGone = true;
        r.doorsOpenAfter = arena && far && arena->active && far->active;
        r.bossMusicEnded |= !bossMusicOn;
    }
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
    for (int i = 0; i < MaxFrames && !report.reachedFloor4; ++i) {
        PlayerController* hero = f.Hero();
        if (script && hero && f.Active() == "Floor3")
            script->Frame(f.w.Input(), *hero, f.w.world().FindObjectOfType<MedusaBossController>());
        f.w.StepFrames(1);
        Observe(f, report);
        if (!script && f.w.Input().replayFinished() && !report.reachedFloor4) {
            f.w.StepSeconds(1);
            Observe(f, report);
            break;
        }
    }
    CountThrows(report);
    return report;
}

void ExpectAWonFight(const FightReport& r) {
    EXPECT_TRUE(r.medusaAppeared);
    EXPECT_TRUE(r.battleZoneEntered);
    EXPECT_TRUE(r.bossMusicPlayed) << "her music plays while she is there";
    EXPECT_TRUE(r.doorsLockedDuringFight) << "both arena doors stay shut while she is there";
    EXPECT_LE(r.lowestMedusaHealth, 0) << "beaten";
    EXPECT_TRUE(r.medusaGone);
    EXPECT_TRUE(r.doorsOpenAfter);
    EXPECT_TRUE(r.bossMusicEnded);
    EXPECT_TRUE(r.reachedFloor4) << "the way up is free";
    EXPECT_GT(r.heroHealthAtEnd, 0);
    EXPECT_GT(r.potionsThrown, 0);
    EXPECT_FALSE(r.struckByHand) << "beaten with potions alone";
}

}  // namespace

TEST(MedusaFight, AScriptedHeroBeatsHerAndWalksOnUpToFloor4) {
    Loader f;
    engine::Random::InitState(Seed);
    if (const char* record = std::getenv("NIGHTSPIRE_RECORD_MEDUSA")) {
        ASSERT_TRUE(f.w.Input().StartRecording(record, Seed));
    }
    f.helper->LoadScene(game::SceneId::Floor3);
    FightScript script;
    FightReport report = RunFight(f, &script);
    ExpectAWonFight(report);
    if (!report.reachedFloor4) ADD_FAILURE() << "stopped at step " << script.step() << "\n" << f.w.Log().Dump();
}

// The committed recording, replayed with no script: the same fight, frame for frame.
TEST(MedusaFight, TheRecordedFightBeatsHerOpensTheArenaAndEndsHerMusic) {
    Loader f;
    std::uint64_t seed = 0;
    ASSERT_TRUE(f.w.Input().StartReplay(Fixture, &seed)) << Fixture;
    engine::Random::InitState(seed);
    f.helper->LoadScene(game::SceneId::Floor3);
    ExpectAWonFight(RunFight(f, nullptr));
}
