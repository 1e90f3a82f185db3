// The fight with Medusa at the end of Floor3, as a player plays it: from the floor's arrival
// through the hall into her arena, the fight itself, and on through the far door and the floor
// door up to Floor4. tests/fixtures/MedusaFight.rec holds it; re-record it when Floor3 or her
// tuning changes: NIGHTSPIRE_RECORD_MEDUSA=<absolute path of the fixture> runs the scripted
// fight below and writes the recording there.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/bosses/MedusaBossController.h"
#include "../enemies/roster/FightThrough.h"
#include "BossFight.h"

using engine::Input;
using game::MedusaBossController;
using game::PlayerController;
using scene_testing::Loader;

namespace {

// Drives the hero from its state and Medusa's, as a player would: over the hall's step and
// trench (throwing the hall's potion at the walkers there), through the arena door over the
// potions there, then the fight as every fight is played; once she is gone, through the far
// door and up the floor door.
class FightScript {
public:
    using Gate = boss_fight::Road::Gate;
    FightScript() {
        auto clear = [this](Input& in, PlayerController& hero) {
            if (float a; way_.Drive(in, hero, a)) boss_fight::Road::Axes(in, a, 0);
        };
        road_.Walk(10.4f, Gate::Controllable, false, clear)  // out of the arrival door to the hall's step
            .Jump(14, 20)                                     // up the step
            .Walk(22.6f, Gate::Always, false, clear)          // along it and down, to the trench's edge
            .Jump(25, 25)                                     // over the trench
            .Walk(54, Gate::CanMove, true, clear)             // through the arena door and past the activator
            .Fight(player_.Fighting())
            .Walk(87.8f, Gate::CanMove, true)  // through the far door to the floor door
            .Up();
    }
    boss_fight::Road& road() { return road_; }

private:
    fight_through::WayClearer way_;
    boss_fight::FightPlayer player_{{46.5f, 71.5f}};
    boss_fight::Road road_;
};

const boss_fight::Fight Medusa{"Floor3", "Floor4", game::SceneId::Floor3,
                               NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/MedusaFight.rec", "NIGHTSPIRE_RECORD_MEDUSA", 21,
                               boss_fight::Find<MedusaBossController>, boss_fight::PotionThrow, true,
                               {"MedusaAttackState"}};

}  // namespace

TEST(MedusaFight, AScriptedHeroBeatsHerAndWalksOnUpToFloor4) {
    FightScript script;
    const boss_fight::Report report = boss_fight::Scripted(Medusa, script.road());
    boss_fight::ExpectAWonFight(Medusa, report);
    boss_fight::ExpectAFairFight(Medusa, report);
}

// The committed recording, replayed with no script: the same fight, frame for frame.
TEST(MedusaFight, TheRecordedFightBeatsHerOpensTheArenaAndEndsHerMusic) {
    const boss_fight::Report report = boss_fight::Replayed(Medusa);
    boss_fight::ExpectAWonFight(Medusa, report);
    boss_fight::ExpectAFairFight(Medusa, report);
}
