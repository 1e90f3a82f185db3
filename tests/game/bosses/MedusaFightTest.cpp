// The fight with Medusa at the end of Floor3, as a player plays it: from the floor's arrival
// through the hall into her arena, the fight itself, and on through the far door and the floor
// door up to Floor4. tests/fixtures/MedusaFight.rec holds it; re-record it when Floor3 or her
// tuning changes: NIGHTSPIRE_RECORD_MEDUSA=<absolute path of the fixture> runs the scripted
// fight below and writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "game/bosses/MedusaBossController.h"
#include "../enemies/roster/FightThrough.h"
#include "BossFight.h"

using engine::Input;
using engine::Vector3;
using game::MedusaBossController;
using game::PlayerController;
using scene_testing::Loader;

namespace {

// Drives the hero from its state and Medusa's, as a player would: over the hall's step and
// trench (throwing the hall's potion at the walkers there), through the arena door over the
// potions there, then throwing them at her whenever she
// swoops low; once she is gone, through the far door and up the floor door.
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
            .Fight([this](Input& in, PlayerController& hero, game::EnemyGameObject& boss) {
                Fight(in, hero, static_cast<MedusaBossController&>(boss));
            })
            .Walk(87.8f, Gate::CanMove, true)  // through the far door to the floor door
            .Up();
    }
    boss_fight::Road& road() { return road_; }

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
    fight_through::WayClearer way_;
    boss_fight::Road road_;
    int cooldown_ = 0;
};

const boss_fight::Fight Medusa{"Floor3", "Floor4", game::SceneId::Floor3,
                               NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/MedusaFight.rec", "NIGHTSPIRE_RECORD_MEDUSA", 21,
                               boss_fight::Find<MedusaBossController>};

}  // namespace

TEST(MedusaFight, AScriptedHeroBeatsHerAndWalksOnUpToFloor4) {
    FightScript script;
    boss_fight::ExpectAWonFight(Medusa, boss_fight::Scripted(Medusa, script.road()));
}

// The committed recording, replayed with no script: the same fight, frame for frame.
TEST(MedusaFight, TheRecordedFightBeatsHerOpensTheArenaAndEndsHerMusic) {
    boss_fight::ExpectAWonFight(Medusa, boss_fight::Replayed(Medusa));
}
