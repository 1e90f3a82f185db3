// A run from Floor1's start, as the game starts it, through every room to the floor door and
// up into Floor2. tests/fixtures/Floor1ToFloor2.rec holds it; re-record it when Floor1 changes:
// NIGHTSPIRE_RECORD_FLOOR_DOOR=<absolute path of the fixture> runs the scripted walk below and
// writes the recording there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "../enemies/roster/FightThrough.h"

using engine::Input;
using engine::Vector3;
using game::PlayerController;
using scene_testing::Loader;

namespace {

const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor1ToFloor2.rec";
constexpr std::uint64_t Seed = 12;
constexpr int MaxFrames = 60 * 120;

// Drives the hero from its state each frame, as a player would: up the hall's ladder and off
// onto the ledge, over the gallery's pit, down the shaft's ladder, through every room door,
// across the arena to the floor door, and up in front of it; on the way it stops to throw
// potions at the walkers in its way.
class DoorRunScript {
public:
    void Frame(Input& in, PlayerController& hero) {
        Vector3 p = hero.transform()->position();
        auto axes = [&](float h, float v) {
            in.ScriptAxis("Horizontal", h);
            in.ScriptAxis("Vertical", v);
        };
        ++framesInStep_;
        switch (step_) {
            case 0:  // to the foot of the hall's ladder, once the hero has stepped out
                axes(hero.isControlable ? 1 : 0, 0);
                if (float a; way_.Drive(in, hero, a)) axes(a, 0);
                if (p.x >= 13.4f) Next();
                break;
            case 1:
                axes(0, framesInStep_ > 5 ? 1 : 0);
                if (hero.playerIsClimbing && p.y >= -11.4f) Next();
                break;
            case 2:
                axes(1, 0);
                in.ScriptHold("Jump", framesInStep_ < 30);
                if (framesInStep_ > 30 && hero.playerIsOnGround) Next();
                break;
            case 3:
                axes(1, 0);
                if (float a; way_.Drive(in, hero, a)) axes(a, 0);
                if (p.x >= 39.2f && hero.playerIsOnGround && hero.isControlable) Next();
                break;
            case 4:
                axes(1, 0);
                in.ScriptHold("Jump", framesInStep_ < 25);
                if (framesInStep_ > 25 && hero.playerIsOnGround) Next();
                break;
            case 5:
                axes(1, 0);
                if (float a; way_.Drive(in, hero, a)) axes(a, 0);
                if (hero.isControlable && p.x >= 69.55f && p.y > -17.5f) Next();
                break;
            case 6:
                axes(0, framesInStep_ > 5 ? -1 : 0);
                in.ScriptHold("Jump", hero.playerIsClimbing && framesInStep_ > 40);
                if (framesInStep_ > 40 && !hero.playerIsClimbing && p.y < -30) Next();
                break;
            case 7:  // through the last doors and across the arena to the floor door
                in.ScriptHold("Jump", false);
                axes(hero.canMove ? 1 : 0, 0);
                if (float a; way_.Drive(in, hero, a)) axes(a, 0);
                if (hero.isControlable && p.x >= 121.8f) Next();
                break;
            case 8:  // up, in front of the door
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
    void Next() {
        ++step_;
        framesInStep_ = 0;
    }
    int step_ = 0;
    int framesInStep_ = 0;
    fight_through::WayClearer way_;
};

// Runs until the hero is back in control on Floor2, or the frames run out.
bool RunToFloor2(Loader& f, DoorRunScript* script) {
    for (int i = 0; i < MaxFrames; ++i) {
        PlayerController* hero = f.Hero();
        if (script && hero) script->Frame(f.w.Input(), *hero);
        f.w.StepFrames(1);
        hero = f.Hero();
        if (f.Active() == "Floor2" && hero && hero->isControlable && f.gm->InGame()) return true;
        if (!script && f.w.Input().replayFinished() && f.Active() != "Floor2") return false;
    }
    return false;
}

void ExpectArrivedOnFloor2(Loader& f) {
    EXPECT_EQ(f.w.Log().Count("OpenDoor 4"), 1u);
    EXPECT_TRUE(f.w.Log().Contains("Floor title: Floor 1"));
    EXPECT_TRUE(f.w.Log().Contains("Floor title: Floor 2"));
    EXPECT_EQ(f.SlotScene(), game::SceneId::Floor2);
    EXPECT_TRUE(f.Hero()->isControlable);
    EXPECT_TRUE(f.gm->InGame());
    EXPECT_NEAR(f.HeroAt().x, f.Door(true)->GetSpawnPosition().x, 0.05f);
}

}  // namespace

TEST(FloorDoorRun, AScriptedRunWalksFloor1ToItsDoorAndArrivesOnFloor2) {
    Loader f;
    engine::Random::InitState(Seed);
    const char* record = std::getenv("NIGHTSPIRE_RECORD_FLOOR_DOOR");
    if (record) {
        ASSERT_TRUE(f.w.Input().StartRecording(record, Loader::RecordingStart(Seed, game::SceneId::Floor1)));
    }
    f.helper->LoadScene(game::SceneId::Floor1);
    DoorRunScript script;
    ASSERT_TRUE(RunToFloor2(f, &script)) << "stopped at step " << script.step() << " at x " << f.HeroAt().x << "\n"
                                         << f.w.Log().Dump();
    ExpectArrivedOnFloor2(f);
}

// The committed recording, replayed with no script: the same run, frame for frame.
TEST(FloorDoorRun, TheRecordedRunArrivesOnFloor2WithTheHeroInControl) {
    Loader f;
    ASSERT_TRUE(f.StartReplay(Fixture)) << Fixture;
    ASSERT_TRUE(RunToFloor2(f, nullptr)) << "re-record it if Floor1 changed (see the top of this file)\n"
                                         << f.w.Log().Dump();
    ExpectArrivedOnFloor2(f);
}
