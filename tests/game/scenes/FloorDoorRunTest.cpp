// What a floor door does on the way up, shown on Floor1's recorded run from its start to Floor2
// (tests/fixtures/Floor1ToFloor2.rec; tests/game/floors/Floor1RunTest.cpp re-records it).
#include <gtest/gtest.h>

#include <string>

#include "game/scenes/SceneLoadingFixture.h"

using game::PlayerController;
using scene_testing::Loader;

namespace {

const char* const Fixture = NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/Floor1ToFloor2.rec";
constexpr int MaxFrames = 60 * 120;

// Runs until the hero is back in control on Floor2, or the frames run out.
bool RunToFloor2(Loader& f) {
    for (int i = 0; i < MaxFrames; ++i) {
        f.w.StepFrames(1);
        PlayerController* hero = f.Hero();
        if (f.Active() == "Floor2" && hero && hero->isControlable && f.gm->InGame()) return true;
        if (f.w.Input().replayFinished() && f.Active() != "Floor2") return false;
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

// Floor1's recorded run (Floor1RunTest's road), replayed with no script: the floor door
// opens once, the slot moves on to Floor2 and the hero steps out of its arrival door.
TEST(FloorDoorRun, TheRecordedRunArrivesOnFloor2WithTheHeroInControl) {
    Loader f;
    ASSERT_TRUE(f.StartReplay(Fixture)) << Fixture;
    ASSERT_TRUE(RunToFloor2(f)) << "re-record it if Floor1 changed (see tests/game/floors/Floor1RunTest.cpp)\n"
                                << f.w.Log().Dump();
    ExpectArrivedOnFloor2(f);
}
