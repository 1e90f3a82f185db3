// A run on Floor1 where the hero takes the hall's potion, breaks the urn with it, takes the
// heart the urn held, dies in the gallery's spiked pit, sees the game-over screen and restarts.
// tests/fixtures/Floor1DeathRun.rec holds it; re-record it when Floor1 changes:
// NIGHTSPIRE_RECORD_FLOOR1_DEATH=<absolute path of the fixture> runs the scripted run below
// and writes the recording there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/pickups/HeartPickUp.h"
#include "game/powerups/PowerUpProvederController.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/ui/GameOverScreen.h"
#include "../enemies/roster/FightThrough.h"

using engine::Input;
using engine::Vector3;
using game::PlayerController;
using scene_testing::Loader;

namespace {

const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor1DeathRun.rec";
constexpr std::uint64_t Seed = 19;
constexpr int MaxFrames = 60 * 150;
constexpr float ThrowFromX = 13.2f;  // the potion's arc meets the urn from here

// What the run saw on its way, read the same whether it is scripted or replayed.
struct Seen {
    bool tookPotion = false, urnBroke = false, tookHeart = false, died = false, gameOverShown = false;
    int hurts = 0;
};

// Plays the hero from its state each frame, as a player would.
class DeathRunScript {
public:
    void Frame(Loader& f, Input& in, PlayerController& hero) {
        Vector3 p = hero.transform()->position();
        auto axes = [&](float h) {
            in.ScriptAxis("Horizontal", h);
            in.ScriptAxis("Vertical", 0);
        };
        ++framesInStep_;
        switch (step_) {
            case 0:  // out of the arrival door, over the potion, to the throwing spot
                axes(hero.isControlable && p.x < ThrowFromX ? 1 : 0);
                if (p.x >= ThrowFromX && hero.powerUpHolder.Get()->HasPowerUp()) Next();
                break;
            case 1:  // throw until the urn is gone, a second apart
                axes(0);
                if (framesInStep_ % 70 == 10 && hero.playerIsOnGround) in.ScriptTap("Attack");
                if (f.w.world().FindObjectsOfType<game::PowerUpProvederController>().size() < holders_) Next();
                break;
            case 2:  // wait for the heart to settle, then take it
                axes(framesInStep_ > 60 && hero.canMove ? 1 : 0);
                if (framesInStep_ > 60 && f.w.world().FindObjectsOfType<game::HeartPickUp>().size() < hearts_) Next();
                break;
            case 3:  // on through the hall's door into the gallery, and into the pit, again and again,
                     // throwing what is left at the walkers in the way
                axes(hero.isControlable ? 1 : 0);
                if (const fight_through::Move m = way_.Frame(hero); m.takeOver || m.jump || m.attack) {
                    if (m.takeOver) axes(m.axis);
                    in.ScriptHold("Jump", m.jump);
                    if (m.attack) in.ScriptTap("Attack");
                } else {
                    in.ScriptHold("Jump", false);
                }
                if (hero.playerIsDead) Next();
                break;
            case 4:  // the game-over screen: Enter once it offers the restart
                axes(0);
                if (game::GameOverScreen* s = f.w.world().FindObjectOfType<game::GameOverScreen>(); s && s->active) {
                    in.ScriptTap(engine::EventSystem::SubmitButton);
                    Next();
                }
                break;
            default:
                axes(0);
                break;
        }
    }
    void Count(Loader& f) {
        holders_ = f.w.world().FindObjectsOfType<game::PowerUpProvederController>().size();
        hearts_ = f.w.world().FindObjectsOfType<game::HeartPickUp>().size() + 1;  // and the urn's
    }
    int step() const { return step_; }

private:
    void Next() {
        ++step_;
        framesInStep_ = 0;
    }
    int step_ = 0;
    int framesInStep_ = 0;
    std::size_t holders_ = 0, hearts_ = 0;
    fight_through::WayClearer way_;
};

// Runs until the hero stands reborn and in control after the restart, or the frames run out.
bool RunToRebirth(Loader& f, DeathRunScript* script, Seen& seen) {
    bool counted = false;
    engine::Ref<engine::GameObject> hallUrn;
    for (int i = 0; i < MaxFrames; ++i) {
        PlayerController* hero = f.Hero();
        if (hero && f.gm->InGame() && !counted) {
            if (script) script->Count(f);
            hallUrn = f.w.world().Find("HallUrn");
            counted = true;
        }
        if (script && hero && counted) script->Frame(f, f.w.Input(), *hero);
        float health = hero ? hero->health : 0;
        f.w.StepFrames(1);
        hero = f.Hero();
        if (!hero) continue;
        seen.tookPotion = seen.tookPotion || hero->powerUpHolder.Get()->HasPowerUp();
        seen.urnBroke = seen.urnBroke || (counted && !seen.died && !hallUrn);
        seen.tookHeart = seen.tookHeart || f.w.Log().Contains("healthPoints2");
        if (hero->health < health) ++seen.hurts;
        seen.died = seen.died || hero->playerIsDead;
        game::GameOverScreen* screen = f.w.world().FindObjectOfType<game::GameOverScreen>();
        seen.gameOverShown = seen.gameOverShown || (screen && screen->active);
        if (seen.died && !hero->playerIsDead && hero->isControlable && f.gm->InGame()) return true;
        if (!script && f.w.Input().replayFinished()) return false;
    }
    return false;
}

void ExpectReborn(Loader& f, const Seen& seen) {
    EXPECT_TRUE(seen.tookPotion);
    EXPECT_TRUE(seen.urnBroke);
    EXPECT_TRUE(seen.tookHeart);
    EXPECT_TRUE(seen.died);
    EXPECT_TRUE(seen.gameOverShown);
    EXPECT_GE(seen.hurts, 10) << "ten touches of the spikes, two points each";
    EXPECT_EQ(game::SaveSystem::instance()->LoadDeathsNumber(), 1);
    EXPECT_FLOAT_EQ(f.Hero()->health, 1);
    EXPECT_FALSE(f.Hero()->powerUpHolder.Get()->HasPowerUp());
    EXPECT_NEAR(f.HeroAt().x, f.Door(true)->GetSpawnPosition().x, 0.05f);
    EXPECT_EQ(f.Active(), "Floor1");
    EXPECT_EQ(f.w.Log().CountErrors(), 0u) << f.w.Log().Dump();
}

}  // namespace

TEST(Floor1DeathRun, AScriptedRunThrowsAtTheUrnTakesItsHeartDiesOnTheSpikesAndIsReborn) {
    Loader f;
    engine::Random::InitState(Seed);
    if (const char* record = std::getenv("NIGHTSPIRE_RECORD_FLOOR1_DEATH")) {
        ASSERT_TRUE(f.w.Input().StartRecording(record, scene_testing::Loader::RecordingStart(Seed, game::SceneId::Floor1)));
    }
    f.helper->LoadScene(game::SceneId::Floor1);
    DeathRunScript script;
    Seen seen;
    ASSERT_TRUE(RunToRebirth(f, &script, seen)) << "stopped at step " << script.step() << " at x " << f.HeroAt().x
                                                << "\n" << f.w.Log().Dump();
    ExpectReborn(f, seen);
}

// The committed recording, replayed with no script: the same run, frame for frame.
TEST(Floor1DeathRun, TheRecordedRunCountsOneDeathAndEndsWithTheHeroRebornAtTheArrivalDoor) {
    Loader f;
    ASSERT_TRUE(f.StartReplay(Fixture)) << Fixture;
    Seen seen;
    ASSERT_TRUE(RunToRebirth(f, nullptr, seen)) << "re-record it if Floor1 changed (see the top of this file)\n"
                                                << f.w.Log().Dump();
    ExpectReborn(f, seen);
}
