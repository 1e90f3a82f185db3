// Floor doors: the numbers they show, which ones open, and the walk through one.
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/platform/Localization.h"
#include "game/scenes/SceneLoadingFixture.h"

using game::SceneId;
using scene_testing::Loader;

TEST(ScenePortal, DoorsShowTheFloorTheyLeadToAndNothingOnTheMainScreen) {
    Loader f;
    f.Load(SceneId::MainScreen);
    game::ScenePortal* exit = engine::Resources::Instantiate("World/FloorDoor")->GetComponent<game::ScenePortal>();
    game::ScenePortal* arrival = engine::Resources::Instantiate("World/ArrivalDoor")->GetComponent<game::ScenePortal>();
    EXPECT_EQ(exit->floorText.Get()->text, "-");
    EXPECT_EQ(arrival->floorText.Get()->text, "-");
    EXPECT_EQ(exit->sceneId, SceneId::MainScreen) << "keeps its content value";

    struct Case {
        SceneId floor;
        const char* arrivalLabel;
        const char* exitLabel;
        SceneId exitLeadsTo;
    };
    // Floor3 leads to Floor4 whether or not there is one: the numbers follow the floor's own.
    // The door up from the top floor asks for the final level, which ends the climb.
    for (Case c : {Case{SceneId::Floor2, "Floor 1", "Floor 3", SceneId::Floor3},
                   Case{SceneId::Floor3, "Floor 2", "Floor 4", SceneId::Floor4},
                   Case{SceneId::Floor14, "Floor 13", "Dawn", SceneId::Floor15}}) {
        f.Load(c.floor);
        EXPECT_EQ(f.Door(true)->floorText.Get()->text, c.arrivalLabel);
        EXPECT_EQ(f.Door(false)->floorText.Get()->text, c.exitLabel);
        EXPECT_EQ(f.Door(false)->sceneId, c.exitLeadsTo);
    }
    // In the player's language.
    engine::Localization::SetLanguage("Spanish");
    f.Load(SceneId::Floor2);
    EXPECT_EQ(f.Door(true)->floorText.Get()->text, "Piso 1");
    EXPECT_EQ(f.Door(false)->floorText.Get()->text, "Piso 3");
}

TEST(ScenePortal, TheArrivalDoorDoesNotOpenAndTheExitDoorTakesTheHeroUp) {
    Loader f;
    f.Load(SceneId::Floor2);
    // Opening the arrival door must change nothing, so 2 s are allowed to pass for a delayed
    // effect to show.
    f.Door(true)->OpenDoor();
    f.w.StepSeconds(2);
    EXPECT_FALSE(f.w.Log().Contains("OpenDoor 4"));
    EXPECT_EQ(f.Active(), "Floor2");
    EXPECT_TRUE(f.gm->InGame());

    f.Door(false)->OpenDoor();
    // The log line, the Loading state and the loss of control are all checked before a frame runs,
    // so OpenDoor must set them at once. This keeps the player from acting while the hero walks
    // in.
    EXPECT_TRUE(f.w.Log().Contains("OpenDoor 4"));
    EXPECT_EQ(f.gm->GetGameState(), game::GameState::Loading);
    EXPECT_FALSE(f.Hero()->isControlable);
    f.w.StepSeconds(1);
    EXPECT_TRUE(f.Hero()->playerIsEnteringDoor) << "the hero went in";
    // One more second for the walk through the door, then the full time of an arrival.
    f.w.StepSeconds(1 + Loader::ArrivalSeconds);
    EXPECT_EQ(f.Active(), "Floor3");
    EXPECT_EQ(f.SlotScene(), SceneId::Floor3);
    EXPECT_TRUE(f.Hero()->isControlable);
    EXPECT_NEAR(f.HeroAt().x, f.Door(true)->GetSpawnPosition().x, 0.05f);
}
