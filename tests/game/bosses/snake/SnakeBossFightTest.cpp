// The fight with the Drago Skeleton on Floor11, as a player plays it: from the floor's arrival
// through its rooms into the arena, the fight, and on through the far door and up the floor
// door (its road is Floor11's registered floor run). tests/fixtures/DragoSkeletonFight.rec holds
// it; re-record it when its floor or its boss's tuning changes: NIGHTSPIRE_RECORD_DRAGO=<absolute
// path of the fixture> runs the scripted fight below and writes the recording there.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/snake/DragoSkeletonController.h"
#include "game/effects/RemoveGroundEffect.h"
#include "../BossFight.h"
#include "game/floors/FloorRun.h"
#include "game/floors/MainTowerRoad.h"

using engine::Input;
using engine::Vector3;
using game::DragoSkeletonController;
using game::PlayerController;
using scene_testing::Loader;

namespace {

// The road: out of the arrival door, over what the hall puts in the way, into
// the arena past its activator, the fight as every fight is played, then through the far door
// and up the floor door.
class FightScript {
public:
    struct Hurdle {
        float jumpAt;  // take off here, heading right
        float landedPast;
    };
    using Gate = boss_fight::Road::Gate;
    // `leadIn` walks the rooms before the hall, when the floor has more.
    FightScript(const std::vector<Hurdle>& hurdles, float pastActivator, float floorDoor, boss_fight::FightPlayer::Stance stance,
                const std::function<void(boss_fight::Road&)>& leadIn = {})
        : player_(std::move(stance)) {
        if (leadIn) leadIn(road_);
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
// Floor11's rooms before the lair's antechamber: the hall's walkers, the beams, the lava tank's
// gap and the knights.
struct Floor11Rooms {
    main_tower::Clearer clearer;
    void LeadIn(boss_fight::Road& road) {
        using main_tower::Gate;
        road.Walk(30, Gate::CanMove, true, clearer.Assist());
        for (float beam : {33.5f, 38.5f, 43.5f, 48.5f}) road.Then(main_tower::PassBeam(beam));
        road.Walk(60, Gate::CanMove, true, clearer.Assist());
        main_tower::JumpTheLava(road, 64.5f, 62, 62.4f, 66.5f, 4.5f);
        road.Walk(114.5f, Gate::CanMove, true, clearer.Assist());
    }
};
struct DragoScript : Floor11Rooms, FightScript {
    DragoScript()
        : FightScript({{123.8f, 128.2f}, {130.6f, 132.2f}}, 146, 186, {162.5f, 165.5f, 3.9f, 0.4f, SkullInReach},
                      [this](boss_fight::Road& road) { LeadIn(road); }) {}
};

const boss_fight::Fight Drago{"Floor11", "Floor12", game::SceneId::Floor11,
                              NIGHTSPIRE_CONTENT_DIR "/../tests/fixtures/DragoSkeletonFight.rec",
                              "NIGHTSPIRE_RECORD_DRAGO", 27, boss_fight::Find<DragoSkeletonController>,
                              boss_fight::PotionThrow, true, {"IdleEnemyState", "FollowWayPointsState"}};
// Floor11's registered run is the Drago Skeleton's road.
class Floor11Run : public floor_runs::FloorRun {
public:
    boss_fight::Road& road() override { return script_.road(); }
    game::EnemyGameObject* boss(engine::World& w) override { return Drago.boss(w); }

private:
    DragoScript script_;
};
const floor_runs::Registration registered(11, [] { return std::make_unique<Floor11Run>(); });

void ExpectAWonFairFight(const boss_fight::Fight& fight, const boss_fight::Report& r) {
    boss_fight::ExpectAWonFight(fight, r);
    boss_fight::ExpectAFairFight(fight, r);
}

}  // namespace

TEST(DragoSkeletonFight, AScriptedHeroBeatsItAndWalksOnUpToFloor12) {
    DragoScript script;
    ExpectAWonFairFight(Drago, boss_fight::Scripted(Drago, script.road()));
}

TEST(DragoSkeletonFight, TheRecordedFightBeatsItOpensTheArenaAndEndsItsMusic) {
    ExpectAWonFairFight(Drago, boss_fight::Replayed(Drago));
}

// The same recording as Floor11's run: the floor's kinds came into view on the way, and the
// hero never died.
TEST(DragoSkeletonFight, TheRecordedFloorMeetsItsKindsOnTheWay) {
    const floor_runs::FloorReport r = floor_runs::Replayed(11, Drago.fixture);
    EXPECT_TRUE(r.reachedNext);
    EXPECT_EQ(r.deaths, 0);
    for (const char* kind : {"LightAxeKnight", "LanceKnight", "SkeletonSoldierShield", "ParasiteZombie", "DragoSkeleton"})
        EXPECT_TRUE(r.kinds.count(kind)) << kind << " came into view";
}
