// The fights with the Drago Skeleton on Floor7 and the Dragon Fire on Floor8, as a player plays
// them: from the floor's arrival across the hall into the arena, the fight, and on through the
// far door and up the floor door. tests/fixtures/DragoSkeletonFight.rec and DragonFireFight.rec
// hold them; re-record one when its floor or its boss's tuning changes:
// NIGHTSPIRE_RECORD_DRAGO (or NIGHTSPIRE_RECORD_DRAGONFIRE)=<absolute path of the fixture>
// runs the scripted fight below and writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/snake/DragoSkeletonController.h"
#include "game/bosses/snake/DragonFireController.h"
#include "game/effects/RemoveGroundEffect.h"
#include "../BossFight.h"

using engine::Input;
using engine::Vector3;
using game::DragoSkeletonController;
using game::DragonFireController;
using game::PlayerController;
using scene_testing::Loader;

namespace {

// The road both floors share: out of the arrival door, over what the hall puts in the way, into
// the arena past its activator, the fight as every fight is played, then through the far door
// and up the floor door.
class FightScript {
public:
    struct Hurdle {
        float jumpAt;  // take off here, heading right
        float landedPast;
    };
    using Gate = boss_fight::Road::Gate;
    FightScript(const std::vector<Hurdle>& hurdles, float pastActivator, float floorDoor, boss_fight::FightPlayer::Stance stance)
        : player_(std::move(stance)) {
        for (const Hurdle& h : hurdles) road_.Walk(h.jumpAt, Gate::Controllable).Jump(18, 18, Gate::Controllable, h.landedPast);
        road_.Walk(pastActivator, Gate::CanMove, true)  // through the arena door and past the activator
            .Fight([this, fight = player_.Fighting()](Input& in, PlayerController& hero, game::EnemyGameObject& boss) {
                fight(in, hero, boss);
                OutOfTheTrench(in, hero);
            })
            // through the far door to the floor door, out of any trench on the way
            .Walk(floorDoor - 0.2f, Gate::CanMove, true, [this](Input& in, PlayerController& hero) { OutOfTheTrench(in, hero); })
            .Up();
    }
    boss_fight::Road& road() { return road_; }

private:
    static bool InTrench(PlayerController& hero) { return hero.transform()->position().y < -13.4f; }
    // Fallen through a broken slab: under the nearest hole still open, and a full jump up out
    // of it (a slab stays open over the hero, but he may have walked on under whole ones).
    void OutOfTheTrench(Input& in, PlayerController& hero) {
        --jumpCooldown_;
        if (jumpHeld_ > 0) {  // a full jump: a tap is only a hop
            --jumpHeld_;
            in.ScriptHold("Jump", true);
        }
        if (!InTrench(hero)) return;
        const float x = hero.transform()->position().x;
        float hole = 0, best = 1e9f;
        for (game::RemoveGroundEffect* slab : engine::FindObjectsOfType<game::RemoveGroundEffect>()) {
            const engine::Collider2D* ground = slab->GetComponent<engine::Collider2D>();
            const float d = std::fabs(slab->transform()->position().x - x);
            if (ground && !ground->enabled() && d < best) best = d, hole = slab->transform()->position().x;
        }
        if (best > 1e8f) return;  // every slab back: wait for the skull to break one
        // Square under it: the hole is hardly wider than the hero.
        const float pace = best > 0.5f ? 1.0f : 0.25f;
        Axes(in, best > 0.06f ? (hole > x ? pace : -pace) : 0.0f, 0);
        if (best <= 0.06f && hero.playerIsOnGround && jumpCooldown_ <= 0) {
            jumpHeld_ = 20;
            jumpCooldown_ = 40;
        }
    }
    static void Axes(Input& in, float h, float v) { boss_fight::Road::Axes(in, h, v); }
    int jumpCooldown_ = 0, jumpHeld_ = 0;
    boss_fight::FightPlayer player_;
    boss_fight::Road road_;
};

// The skull rests with its head just over the slab floor where it climbs out in the middle:
// from the slabs to its right, which its route never breaks, a potion's flames burn under its
// chin. The arena's second potions lie there too.
bool SkullInReach(Vector3 hero, Vector3 head) {
    const float side = std::fabs(head.x - hero.x);
    return head.y - hero.y < 2.3f && head.y - hero.y > -1.0f && side > 1.2f && side < 4.4f;
}
struct DragoScript : FightScript {
    DragoScript() : FightScript({{11.8f, 16.2f}, {18.6f, 20.2f}}, 34, 74, {50.5f, 53.5f, 3.9f, 0.4f, SkullInReach}) {}
};

// The head sways just over the floor by the far wall: four steps from it a potion's flames
// reach its chin and the weak links of its neck.
bool HeadInReach(Vector3 hero, Vector3 head) {
    const float side = std::fabs(head.x - hero.x);
    return head.y - hero.y < 3.5f && side > 3.0f && side < 4.6f;
}
struct DragonFireScript : FightScript {
    DragonFireScript() : FightScript({{12.6f, 14.4f}}, 35, 72, {30.5f, 55.5f, 4.0f, 0.8f, HeadInReach}) {}
};

const boss_fight::Fight Drago{"Floor7", "Floor8", game::SceneId::Floor7,
                              NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/DragoSkeletonFight.rec",
                              "NIGHTSPIRE_RECORD_DRAGO", 27, boss_fight::Find<DragoSkeletonController>,
                              boss_fight::PotionThrow, true, {"IdleEnemyState", "FollowWayPointsState"}};
const boss_fight::Fight DragonFire{"Floor8", "Floor9", game::SceneId::Floor8,
                                   NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/DragonFireFight.rec",
                                   "NIGHTSPIRE_RECORD_DRAGONFIRE", 28, boss_fight::Find<DragonFireController>,
                                   boss_fight::PotionThrow, true, {"EnemyAttackState"}};

void ExpectAWonFairFight(const boss_fight::Fight& fight, const boss_fight::Report& r) {
    boss_fight::ExpectAWonFight(fight, r);
    boss_fight::ExpectAFairFight(fight, r);
}

}  // namespace

TEST(DragoSkeletonFight, AScriptedHeroBeatsItAndWalksOnUpToFloor8) {
    DragoScript script;
    ExpectAWonFairFight(Drago, boss_fight::Scripted(Drago, script.road()));
}

TEST(DragoSkeletonFight, TheRecordedFightBeatsItOpensTheArenaAndEndsItsMusic) {
    ExpectAWonFairFight(Drago, boss_fight::Replayed(Drago));
}

TEST(DragonFireFight, AScriptedHeroBeatsItAndWalksOnUpToFloor9) {
    GTEST_SKIP() << "moves to Floor14";
    DragonFireScript script;
    ExpectAWonFairFight(DragonFire, boss_fight::Scripted(DragonFire, script.road()));
}

TEST(DragonFireFight, TheRecordedFightBeatsItOpensTheArenaAndEndsItsMusic) {
    GTEST_SKIP() << "moves to Floor14";
    ExpectAWonFairFight(DragonFire, boss_fight::Replayed(DragonFire));
}
