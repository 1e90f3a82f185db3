// The fights with the Drago Skeleton on Floor7 and the Dragon Fire on Floor8, as a player plays
// them: from the floor's arrival across the hall into the arena, the fight, and on through the
// far door and up the floor door. tests/fixtures/DragoSkeletonFight.rec and DragonFireFight.rec
// hold them; re-record one when its floor or its boss's tuning changes:
// NIGHTSPIRE_RECORD_DRAGO (or NIGHTSPIRE_RECORD_DRAGONFIRE)=<absolute path of the fixture>
// runs the scripted fight below and writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "game/bosses/snake/DragoSkeletonController.h"
#include "game/bosses/snake/DragonFireController.h"
#include "game/powerups/PowerUpHolderController.h"
#include "../BossFight.h"

using engine::Input;
using engine::Vector3;
using game::DragoSkeletonController;
using game::DragonFireController;
using game::EnemyGameObject;
using game::PlayerController;
using scene_testing::Loader;

namespace {

int Potions(PlayerController& hero) {
    game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
    return holder ? holder->powerUpAmount() : 0;
}

bool FacingRight(PlayerController& hero) { return hero.transform()->localEulerAngles().y < 90; }

// The road both floors share: out of the arrival door, over what the hall puts in the way, into
// the arena past its activator, the fight, then through the far door and up the floor door.
class FightScript {
public:
    struct Hurdle {
        float jumpAt;  // take off here, heading right
        float landedPast;
    };
    using Gate = boss_fight::Road::Gate;
    FightScript(const std::vector<Hurdle>& hurdles, float pastActivator, float floorDoor) {
        for (const Hurdle& h : hurdles) road_.Walk(h.jumpAt, Gate::Controllable).Jump(18, 18, Gate::Controllable, h.landedPast);
        road_.Walk(pastActivator, Gate::CanMove, true)  // through the arena door and past the activator
            .Fight([this](Input& in, PlayerController& hero, EnemyGameObject& boss) { Fight(in, hero, boss); })
            // through the far door to the floor door, out of any trench on the way
            .Walk(floorDoor - 0.2f, Gate::CanMove, true,
                  [](Input& in, PlayerController& hero) { in.ScriptHold("Jump", InTrench(hero) && hero.playerIsOnGround); })
            .Up();
    }
    virtual ~FightScript() = default;
    boss_fight::Road& road() { return road_; }

protected:
    virtual void Fight(Input& in, PlayerController& hero, EnemyGameObject& boss) = 0;
    static void Axes(Input& in, float h, float v) { boss_fight::Road::Axes(in, h, v); }
    static bool InTrench(PlayerController& hero) { return hero.transform()->position().y < -13.4f; }
    // Walks to `goal`, then turns to face `faceRight` with a nudge; true once there and facing.
    static bool StandAt(Input& in, PlayerController& hero, float goal, bool faceRight) {
        const float x = hero.transform()->position().x;
        float axis = std::fabs(goal - x) > 0.3f ? (goal > x ? 1.0f : -1.0f) : 0.0f;
        const bool facing = FacingRight(hero) == faceRight;
        if (axis == 0 && !facing) axis = faceRight ? 0.2f : -0.2f;
        Axes(in, axis, 0);
        in.ScriptHold("Jump", InTrench(hero) && hero.playerIsOnGround);
        return axis == 0 && facing && hero.playerIsOnGround;
    }
    int cooldown_ = 0;

private:
    boss_fight::Road road_;
};

// The skull pauses with its head just over the floor where it climbs out in the middle: from
// the slabs to its right, which its route never breaks, a potion's flames burn under its chin.
// Out of potions, the hero fetches the ones by the far door.
class DragoScript : public FightScript {
public:
    DragoScript() : FightScript({{11.8f, 16.2f}, {18.6f, 20.2f}}, 34, 74) {}

protected:
    void Fight(Input& in, PlayerController& hero, EnemyGameObject& boss) override {
        --cooldown_;
        if (Potions(hero) == 0) {
            StandAt(in, hero, 59, true);
            return;
        }
        const bool ready = StandAt(in, hero, 51.6f, false);
        auto& drago = static_cast<DragoSkeletonController&>(boss);
        const Vector3 head = boss.transform()->position();
        const bool resting = drago.dragoSkeletonState == DragoSkeletonController::DragoSkeletonState::IdleEnemyState;
        if (ready && resting && !boss.enemyIsDied && cooldown_ <= 0 && head.y < -11 && head.x > 46 && head.x < 49) {
            in.ScriptTap("Attack");
            cooldown_ = 45;
        }
    }
};

// The head sways just over the floor by the far wall: four steps from it a potion's flames
// reach its chin and the weak links of its neck. Out of potions, back for the ones behind.
class DragonFireScript : public FightScript {
public:
    DragonFireScript() : FightScript({{12.6f, 14.4f}}, 35, 72) {}

protected:
    void Fight(Input& in, PlayerController& hero, EnemyGameObject& boss) override {
        --cooldown_;
        if (Potions(hero) == 0) {
            StandAt(in, hero, fetchFrom_, false);
            if (std::fabs(hero.transform()->position().x - fetchFrom_) < 0.4f) fetchFrom_ -= 6;
            return;
        }
        const Vector3 head = boss.transform()->position();
        const bool ready = StandAt(in, hero, head.x - 4.0f, true);
        if (ready && !boss.enemyIsDied && cooldown_ <= 0) {
            in.ScriptTap("Attack");
            cooldown_ = 50;
        }
    }

private:
    float fetchFrom_ = 46;
};

const boss_fight::Fight Drago{"Floor7", "Floor8", game::SceneId::Floor7,
                              NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/DragoSkeletonFight.rec",
                              "NIGHTSPIRE_RECORD_DRAGO", 27, boss_fight::Find<DragoSkeletonController>};
const boss_fight::Fight DragonFire{"Floor8", "Floor9", game::SceneId::Floor8,
                                   NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/DragonFireFight.rec",
                                   "NIGHTSPIRE_RECORD_DRAGONFIRE", 28, boss_fight::Find<DragonFireController>};

void Scripted(const boss_fight::Fight& fight, FightScript& script) {
    boss_fight::ExpectAWonFight(fight, boss_fight::Scripted(fight, script.road()));
}

}  // namespace

TEST(DragoSkeletonFight, AScriptedHeroBeatsItAndWalksOnUpToFloor8) {
    DragoScript script;
    Scripted(Drago, script);
}

TEST(DragoSkeletonFight, TheRecordedFightBeatsItOpensTheArenaAndEndsItsMusic) {
    boss_fight::ExpectAWonFight(Drago, boss_fight::Replayed(Drago));
}

TEST(DragonFireFight, AScriptedHeroBeatsItAndWalksOnUpToFloor9) {
    DragonFireScript script;
    Scripted(DragonFire, script);
}

TEST(DragonFireFight, TheRecordedFightBeatsItOpensTheArenaAndEndsItsMusic) {
    boss_fight::ExpectAWonFight(DragonFire, boss_fight::Replayed(DragonFire));
}
