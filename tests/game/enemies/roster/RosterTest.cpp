#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RosterFixtures.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;
using namespace game;
using roster_test::RosterRoom;

namespace {

struct RosterCase {
    const char* resourcePath;
    const char* firstState;
    bool changes;  // the enemy's rule lets it change state beside a hero
    Vector3 at;    // the hero stands at x = 0 on the floor line y = -1
};

// Every enemy of the roster, each on its own beside the hero.
const std::vector<RosterCase>& Roster() {
    static const std::vector<RosterCase> cases = {
        {"Enemies/Skeleton", "WalkOnGroundState", false, {-4, -1, 0}},
        {"Enemies/SkeletonSoldier", "WalkOnGroundState", true, {-4, -1, 0}},
        {"Enemies/SkeletonSoldierShield", "WalkOnGroundState", true, {-5, -1, 0}},
        {"Enemies/Zombie", "SpawnEnemyState", true, {-4, -1, 0}},
        {"Enemies/ParasiteZombie", "IdleEnemyState", true, {-4, -1, 0}},
        {"Enemies/Soldier", "PatrolState", true, {-5, -1, 0}},
        {"Enemies/Wolf", "WalkOnGroundState", false, {-4, -1, 0}},
        {"Enemies/WolfMan", "WalkOnGroundState", true, {-4, -1, 0}},
        {"Enemies/HellHound", "IdleEnemyState", true, {-5, -1, 0}},
        {"Enemies/HellOwl", "IdleEnemyState", true, {-4, 2.5, 0}},
        {"Enemies/VampireBat", "FlySinState", false, {-4, 1.5, 0}},
        {"Enemies/GhostSkeleton", "FlySinState", false, {-4, 1.5, 0}},
        {"Enemies/GhostlyEyeball", "FlyToPlayerState", false, {-4, 1.5, 0}},
        {"Enemies/Eyeball", "RollOnGroundState", false, {-4, -1, 0}},
        {"Enemies/Slime", "MoveJumpingOnGroundState", false, {-4, -1, 0}},
        {"Enemies/FishMan", "IdleEnemyState", true, {-2, -1, 0}},
        {"Enemies/FlyDemon", "IdleEnemyState", true, {-4, 2.5, 0}},
        {"Enemies/DemonHead", "IdleEnemyState", true, {-4, 0.5, 0}},
        {"Enemies/CarnivorousPlant", "IdleEnemyState", true, {-4, -1, 0}},
        {"Enemies/DarkKnight", "FollowWayPointsState", true, {-4, -1, 0}},
        {"Enemies/DarkAxeKnight", "IdleEnemyState", true, {-4, -1, 0}},
        {"Enemies/LightAxeKnight", "IdleEnemyState", true, {-4, -1, 0}},
        {"Enemies/LanceKnight", "LookAtPlayerState", true, {-3, -1, 0}},
    };
    return cases;
}

}  // namespace

// Ten seconds of every enemy beside the hero, seeded and headless: it starts in its first
// state, changes state where its rule lets it, and nothing logs an error.
TEST(Roster, EveryEnemyRunsTenSecondsBesideTheHero) {
    std::string table = "\n  enemy                         states reached\n";
    for (const RosterCase& c : Roster()) {
        RosterRoom room(7);
        ASSERT_TRUE(room.loaded) << room.w.Log().Dump();
        room.w.StepSeconds(0.2);
        EnemyGameObject* enemy = room.Spawn(c.resourcePath, c.at);
        ASSERT_NE(enemy, nullptr) << c.resourcePath << room.w.Log().Dump();
        roster_test::StateTrail trail = roster_test::Follow(room.w, enemy, 10);
        ASSERT_FALSE(trail.states.empty()) << c.resourcePath << " ran no state";
        EXPECT_EQ(trail.states.front(), c.firstState) << c.resourcePath << ": " << trail.Joined();
        if (c.changes) {
            EXPECT_GT(trail.states.size(), 1u) << c.resourcePath << ": " << trail.Joined();
        }
        EXPECT_EQ(room.w.Log().CountErrors(), 0u) << c.resourcePath << room.w.Log().Dump();
        char line[512];
        std::snprintf(line, sizeof line, "  %-29s %s\n", c.resourcePath, trail.Joined().c_str());
        table += line;
    }
    std::printf("%s", table.c_str());
}

// Every enemy killed where it stands bursts and leaves its corpse on the floor and nothing of
// itself; a flier's corpse drops to the floor below.
TEST(Roster, EveryEnemyDiesIntoItsCorpseAndBurst) {
    for (const RosterCase& c : Roster()) {
        RosterRoom room;
        ASSERT_TRUE(room.loaded);
        room.MoveHero({20, -1, 0});  // out of sight: nothing moves the enemy but the kill
        Ref<EnemyGameObject> enemy = room.Spawn(c.resourcePath, c.at);
        ASSERT_TRUE(enemy.Get()) << c.resourcePath;
        room.w.StepSeconds(0.5);
        ASSERT_TRUE(enemy.Get()) << c.resourcePath;
        Ref<GameObject> corpse = enemy->spriteDead.Get();
        ASSERT_TRUE(corpse.Get()) << c.resourcePath << " has no corpse";
        const Vector3 at = enemy->transform()->position();
        const std::size_t before = room.w.world().FindObjectsOfType<ParticleSystem>().size();
        // Past any guard: the lance knight's shield would stop a plain hit.
        enemy->TakeDamageDelegated(enemy->health);
        room.w.StepFrames(2);
        EXPECT_GT(room.w.world().FindObjectsOfType<ParticleSystem>().size(), before) << c.resourcePath << ": no burst";
        room.w.StepSeconds(1.5);
        EXPECT_FALSE(enemy.Get()) << c.resourcePath << " is still there";
        ASSERT_TRUE(corpse.Get()) << c.resourcePath << "'s corpse went with it";
        EXPECT_TRUE(corpse->activeInHierarchy()) << c.resourcePath;
        const Vector3 lies = corpse->transform()->position();
        EXPECT_NEAR(lies.x, at.x, 0.6f) << c.resourcePath;
        EXPECT_NEAR(lies.y, -1, 0.15f) << c.resourcePath << "'s corpse is not on the floor";
        EXPECT_EQ(room.w.Log().CountErrors(), 0u) << c.resourcePath << room.w.Log().Dump();
    }
}

// A skeleton on a six-unit ledge walks it from end to end and never falls off.
TEST(Roster, SkeletonPatrolsItsLedgeWithoutFalling) {
    RosterRoom room;
    ASSERT_TRUE(room.loaded);
    room.MoveHero({-8, -1, 0});
    Ref<EnemyGameObject> skeleton = room.Spawn("Enemies/Skeleton", {7, 3, 0});
    ASSERT_TRUE(skeleton.Get());
    float minX = 7, maxX = 7;
    for (int i = 0; i < 60 * 14; ++i) {
        room.w.StepFrames(1);
        ASSERT_TRUE(skeleton.Get());
        const Vector3 p = skeleton->transform()->position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        ASSERT_GT(p.y, 2.9f) << "fell off at x " << p.x << " after " << i << " frames";
    }
    EXPECT_LT(minX, 5.0f);
    EXPECT_GT(maxX, 9.0f);
}
