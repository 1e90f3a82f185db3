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
    FightScript(std::vector<Hurdle> hurdles, float pastActivator, float floorDoor)
        : hurdles_(std::move(hurdles)), pastActivator_(pastActivator), floorDoor_(floorDoor) {}
    virtual ~FightScript() = default;

    void Frame(Input& in, PlayerController& hero, EnemyGameObject* boss) {
        const Vector3 p = hero.transform()->position();
        ++framesInStep_;
        in.ScriptHold("Jump", false);
        const int hurdleSteps = static_cast<int>(hurdles_.size()) * 2;
        if (step_ < hurdleSteps) {
            const Hurdle& h = hurdles_[static_cast<std::size_t>(step_ / 2)];
            Axes(in, hero.isControlable ? 1 : 0, 0);
            if (step_ % 2 == 0) {
                if (p.x >= h.jumpAt) Next();
            } else {
                in.ScriptHold("Jump", framesInStep_ < 18);
                if (framesInStep_ > 18 && hero.playerIsOnGround && p.x >= h.landedPast) Next();
            }
            return;
        }
        switch (step_ - hurdleSteps) {
            case 0:  // through the arena door and past the activator
                Axes(in, hero.canMove ? 1 : 0, 0);
                if (hero.isControlable && p.x >= pastActivator_) Next();
                break;
            case 1:  // the fight, until the boss is gone
                if (boss) {
                    seenBoss_ = true;
                    framesInStep_ = 0;
                    Fight(in, hero, *boss);
                } else {
                    Axes(in, 0, 0);
                    if (seenBoss_ && framesInStep_ > 60) Next();
                }
                break;
            case 2:  // through the far door to the floor door, out of any trench on the way
                Axes(in, hero.canMove ? 1 : 0, 0);
                in.ScriptHold("Jump", InTrench(hero) && hero.playerIsOnGround);
                if (hero.isControlable && p.x >= floorDoor_ - 0.2f) Next();
                break;
            case 3:  // up, in front of it
                Axes(in, 0, framesInStep_ > 10 ? 1 : 0);
                if (!hero.isControlable) Next();
                break;
            default:
                Axes(in, 0, 0);
                break;
        }
    }
    int step() const { return step_; }

protected:
    virtual void Fight(Input& in, PlayerController& hero, EnemyGameObject& boss) = 0;
    static void Axes(Input& in, float h, float v) {
        in.ScriptAxis("Horizontal", h);
        in.ScriptAxis("Vertical", v);
    }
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
    void Next() {
        ++step_;
        framesInStep_ = 0;
    }
    std::vector<Hurdle> hurdles_;
    float pastActivator_, floorDoor_;
    int step_ = 0;
    int framesInStep_ = 0;
    bool seenBoss_ = false;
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
    boss_fight::ExpectAWonFight(fight, boss_fight::Scripted(
        fight, [&](Loader&, Input& in, PlayerController& hero, EnemyGameObject* boss) { script.Frame(in, hero, boss); },
        [&](Loader&) { return "step " + std::to_string(script.step()); }));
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
