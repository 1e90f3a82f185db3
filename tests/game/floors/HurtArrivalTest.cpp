// A floor's road is played after the floors below it, so the hero may come up its arrival door
// with little health left: the roads of Floors 6 and 7 must still get him up alive.
#include <gtest/gtest.h>

#include <string>

#include "game/floors/FloorRun.h"

TEST(HurtArrival, AHeroArrivingWithAFifthOfHisHealthStillCrossesFloors6And7Alive) {
    constexpr float Health = 4;  // of 20
    for (int floor : {6, 7}) {
        SCOPED_TRACE("Floor" + std::to_string(floor));
        std::unique_ptr<floor_runs::FloorRun> run = floor_runs::Make(floor);
        ASSERT_TRUE(run);
        scene_testing::Loader f;
        f.helper->LoadScene(static_cast<game::SceneId>(floor));
        const std::string name = "Floor" + std::to_string(floor), next = "Floor" + std::to_string(floor + 1);
        bool hurt = false, died = false;
        for (int i = 0; i < 60 * 300 && f.Active() != next; ++i) {
            game::PlayerController* hero = f.Hero();
            if (hero && f.Active() == name) {
                if (!hurt && hero->isControlable) hero->health = Health, hurt = true;
                run->road().Frame(f, f.w.Input(), *hero, nullptr);
                died |= hero->playerIsDead;
            }
            f.w.StepFrames(1);
        }
        EXPECT_TRUE(hurt);
        EXPECT_FALSE(died);
        EXPECT_EQ(f.Active(), next);
    }
}
