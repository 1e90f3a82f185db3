// The fight with the Dragon Fire at the top of the tower, as a player plays it: Floor14 from its
// arrival, through the hounds, the dark knights, the axe knights, the demons and all of them
// together, with the rooms' potions, through the chapel into
// the den, the fight, then up the summit's steps and through the floor door, which ends the
// game: the final message, a press, the main screen. Its road is Floor14's registered run, so
// the whole climb ends the same way. tests/fixtures/DragonFireFight.rec holds it; re-record it
// when the floor or the boss's tuning changes:
// NIGHTSPIRE_RECORD_DRAGONFIRE=<absolute path of the fixture> runs the scripted fight below and
// writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/input/Input.h"
#include "game/bosses/snake/DragonFireController.h"
#include "game/floors/FloorRun.h"
#include "game/floors/MainTowerRoad.h"
#include "../BossFight.h"

using engine::Vector3;
using game::DragonFireController;
using scene_testing::Loader;

namespace {

using Gate = boss_fight::Road::Gate;

// The head sways just over the floor by the far wall: four steps from it a potion's flames
// reach its chin and the weak links of its neck.
bool HeadInReach(Vector3 hero, Vector3 head) {
    const float side = std::fabs(head.x - hero.x);
    return head.y - hero.y < 3.5f && side > 3.0f && side < 4.6f;
}

bool FinalMessageUp(Loader& f) {
    auto* s = f.w.world().FindObjectOfType<game::LoadingScreen>();
    return s && s->message && s->message.Get()->activeSelf();
}

class Floor14Run : public floor_runs::FloorRun {
public:
    Floor14Run() : player_({172.5f, 197.5f, 4.0f, 0.9f, HeadInReach}) {
        // Every beast of the rooms before the den is met on the hero's floor: the clearer throws
        // the rooms' potions at the walkers ahead; the demons are walked under.
        road_.Walk(166, Gate::CanMove, true, clearer_.Assist());
        road_.Walk(177, Gate::CanMove, true)  // through the den's door and past its activator
            .Fight(player_.Fighting());
        // The summit's steps, two high each, then the door on the top one.
        for (float step : {209.0f, 213.0f, 217.0f})
            road_.Walk(step - 1.3f, Gate::CanMove, true).Jump(30, 30, Gate::Controllable, step + 0.4f);
        road_.Walk(223.3f, Gate::CanMove, true)
            .Then([](Loader& f, engine::Input& in, game::PlayerController& hero, int) {
                // Back onto the door if the walk carried the hero past it.
                game::ScenePortal* door = f.Door(false);
                const float dx = door ? door->transform()->position().x - hero.transform()->position().x : 0;
                boss_fight::Road::Axes(in, std::fabs(dx) < 0.25f ? 0 : (dx > 0 ? 0.3f : -0.3f), 0);
                return std::fabs(dx) < 0.25f && hero.playerIsOnGround;
            })
            .Up();
        // The last line read for a while, then a press for the main screen.
        road_.Then([this](Loader& f, engine::Input& in, game::PlayerController&, int) {
            messageFrames_ = FinalMessageUp(f) ? messageFrames_ + 1 : 0;
            if (messageFrames_ < 150) return false;
            in.ScriptTap("Jump");
            return true;
        });
    }
    boss_fight::Road& road() override { return road_; }
    game::EnemyGameObject* boss(engine::World& w) override { return w.FindObjectOfType<DragonFireController>(); }

private:
    main_tower::Clearer clearer_;
    boss_fight::FightPlayer player_;
    boss_fight::Road road_;
    int messageFrames_ = 0;
};

const floor_runs::Registration registered(14, [] { return std::make_unique<Floor14Run>(); });

const boss_fight::Fight DragonFire{"Floor14", "MainScreen", game::SceneId::Floor14,
                                   NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/DragonFireFight.rec",
                                   "NIGHTSPIRE_RECORD_DRAGONFIRE", 28, boss_fight::Find<DragonFireController>,
                                   boss_fight::PotionThrow, true, {"EnemyAttackState"}};

// The fight's checks, and the floor's: every beast of the tower's top seen on the way, no death.
void ExpectTheTopOfTheTower(const boss_fight::Report& r, const floor_runs::FloorReport& floor) {
    boss_fight::ExpectAWonFight(DragonFire, r);
    boss_fight::ExpectAFairFight(DragonFire, r);
    for (const char* kind : {"DarkKnight", "LightAxeKnight", "FlyDemon", "HellHound"})
        EXPECT_TRUE(floor.kinds.count(kind)) << kind << " seen\n" << floor.Line();
    EXPECT_EQ(floor.deaths, 0);
}

}  // namespace

TEST(DragonFireFight, AScriptedHeroBeatsItClimbsToTheTopAndTheGameEndsAtTheMainScreen) {
    Floor14Run run;
    floor_runs::FloorWatch watch(14);
    auto observe = [&watch](Loader& f, game::EnemyGameObject*) { watch.Observe(f); };
    const boss_fight::Report r = boss_fight::Scripted(DragonFire, run.road(), observe);
    std::printf("%s\n", watch.report().Line().c_str());
    ExpectTheTopOfTheTower(r, watch.report());
}

TEST(DragonFireFight, TheRecordedFightBeatsItOpensTheDenAndEndsTheGame) {
    floor_runs::FloorWatch watch(14);
    auto observe = [&watch](Loader& f, game::EnemyGameObject*) { watch.Observe(f); };
    const boss_fight::Report r = boss_fight::Replayed(DragonFire, observe);
    ExpectTheTopOfTheTower(r, watch.report());
    // As the climb's run plays it: the floor ends on the main screen, with no hero left.
    const floor_runs::FloorReport floor = floor_runs::Replayed(14, DragonFire.fixture);
    EXPECT_TRUE(floor.reachedNext);
    EXPECT_EQ(floor.deaths, 0);
}
