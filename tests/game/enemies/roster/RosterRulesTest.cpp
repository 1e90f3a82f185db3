#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RosterFixtures.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/roster/DarkAxeKnightController.h"
#include "game/enemies/roster/FishManController.h"
#include "game/enemies/roster/HellHoundController.h"
#include "game/enemies/roster/LanceKnightController.h"
#include "game/enemies/roster/ParasiteZombieController.h"
#include "game/enemies/roster/SkeletonSoldierController.h"
#include "game/enemies/roster/SoldierController.h"

using namespace engine;
using namespace game;
using roster_test::RosterRoom;

namespace {

// The frames at which the enemy entered the named state.
struct Entries {
    std::vector<int> frames;
    std::string last;
    void Sample(const EnemyGameObject& e, const std::string& state, int frame) {
        if (e.currentStateName != last && e.currentStateName == state) frames.push_back(frame);
        last = std::string(e.currentStateName);
    }
};

void KeepHeroAlive(RosterRoom& room) {
    if (room.hero) room.hero->isGod = true;
}

}  // namespace

// A skeleton soldier that sees the hero chases it and, in reach, cuts at most once every two
// seconds for as long as the hero stays.
TEST(RosterRules, SkeletonSoldierChasesAndCutsAtMostEveryTwoSeconds) {
    RosterRoom room;
    ASSERT_TRUE(room.loaded);
    KeepHeroAlive(room);
    Ref<SkeletonSoldierController> soldier = room.Spawn<SkeletonSoldierController>("Enemies/SkeletonSoldier", {-3, -1, 0});
    ASSERT_TRUE(soldier.Get());
    roster_test::StateTrail trail;
    trail.Sample(*soldier.Get());
    Entries cuts;
    for (int f = 0; f < 60 * 12; ++f) {
        room.w.StepFrames(1);
        trail.Sample(*soldier.Get());
        cuts.Sample(*soldier.Get(), "EnemyAttackState", f);
    }
    ASSERT_GE(trail.states.size(), 3u) << trail.Joined();
    EXPECT_EQ(trail.states[0], "WalkOnGroundState");
    EXPECT_EQ(trail.states[1], "ChasePlayerState");
    ASSERT_GE(cuts.frames.size(), 3u) << trail.Joined();
    for (std::size_t i = 1; i < cuts.frames.size(); ++i)
        EXPECT_GE(cuts.frames[i] - cuts.frames[i - 1], 120) << "cuts " << i - 1 << " and " << i << ": " << trail.Joined();
    EXPECT_EQ(room.w.Log().Count("CHANGE EnemyAttackState"), cuts.frames.size());
}

// The hero gone from sight while the soldier cuts: when the cut is over it walks again; with
// the hero still there it chases (table: where the hero goes when the cut begins).
TEST(RosterRules, SkeletonSoldierAfterItsCutWalksOrChasesByWhatItSees) {
    struct Case {
        const char* name;
        float heroXDuringCut;  // the soldier cuts facing right near x = 0
        const char* next;
    };
    for (const Case& c : {Case{"hero gone", -9, "WalkOnGroundState"}, Case{"hero stays", 1.0f, "ChasePlayerState"}}) {
        RosterRoom room;
        ASSERT_TRUE(room.loaded);
        KeepHeroAlive(room);
        Ref<SkeletonSoldierController> soldier =
            room.Spawn<SkeletonSoldierController>("Enemies/SkeletonSoldier", {-3, -1, 0});
        int f = 0;
        while (f < 60 * 8 && soldier->currentStateName != "EnemyAttackState") {
            room.w.StepFrames(1);
            ++f;
        }
        ASSERT_EQ(soldier->currentStateName, "EnemyAttackState") << c.name;
        room.MoveHero({soldier->transform()->position().x + c.heroXDuringCut, -1, 0});
        while (f < 60 * 12 && soldier->currentStateName == "EnemyAttackState") {
            room.w.StepFrames(1);
            ++f;
        }
        EXPECT_EQ(soldier->currentStateName, c.next) << c.name;
    }
}

// A fish man waits unseen and without a collider until the hero comes over its water; then it
// blinks while it leaps, and on landing chases the hero it sees or walks when it sees none.
TEST(RosterRules, FishManHidesLeapsBlinkingAndLandsToChaseOrWalk) {
    struct Case {
        const char* name;
        float heroXAfterLeap;
        const char* landing;
    };
    for (const Case& c : {Case{"hero ahead, out of reach", 5, "ChasePlayerState"}, Case{"hero behind", -9, "WalkOnGroundState"}}) {
        RosterRoom room;
        ASSERT_TRUE(room.loaded);
        KeepHeroAlive(room);
        room.MoveHero({15, -1, 0});
        Ref<FishManController> fish = room.Spawn<FishManController>("Enemies/FishMan", {0, -1, 0});
        ASSERT_TRUE(fish.Get());
        room.w.StepSeconds(2);
        EXPECT_EQ(fish->fishManState, FishManController::FishManState::IdleEnemyState) << c.name;
        ASSERT_TRUE(fish->collider2D.Get());
        EXPECT_FALSE(fish->collider2D->enabled()) << c.name;
        EXPECT_FLOAT_EQ(fish->GetSpriteRenderer()->color.a, 0) << c.name;

        room.MoveHero({2.0f, -1, 0});
        int f = 0;
        while (f < 120 && fish->currentStateName != "FishJumpState") {
            room.w.StepFrames(1);
            ++f;
        }
        ASSERT_EQ(fish->currentStateName, "FishJumpState") << c.name;
        EXPECT_TRUE(fish->GetBlinkEffect()->playBlinkEffect) << c.name;
        room.MoveHero({c.heroXAfterLeap, -1, 0});
        while (f < 60 * 6 && fish->currentStateName == "FishJumpState") {
            room.w.StepFrames(1);
            ++f;
        }
        EXPECT_EQ(fish->currentStateName, c.landing) << c.name;
        EXPECT_TRUE(fish->collider2D->enabled()) << c.name;
        room.w.StepSeconds(2);
        EXPECT_FLOAT_EQ(fish->GetSpriteRenderer()->color.a, 1) << c.name << ": not fully shown once the blink is over";
    }
}

// The axe knight's cycle is idle, way points, idle, strike; the strike is standing in 11
// cycles of 20 and a crouch followed by a low strike in the others.
TEST(RosterRules, AxeKnightCyclesAndStrikesStandingElevenTimesInTwenty) {
    RosterRoom room(3);
    ASSERT_TRUE(room.loaded);
    KeepHeroAlive(room);
    room.MoveHero({-8, -1, 0});
    Ref<DarkAxeKnightController> knight = room.Spawn<DarkAxeKnightController>("Enemies/DarkAxeKnight", {4, -1, 0});
    ASSERT_TRUE(knight.Get());
    // Short phases, so that a few minutes hold hundreds of cycles.
    for (EnemyStateData* d : std::vector<EnemyStateData*>{&knight->idleEnemyStateData, &knight->followWayPointsData,
                                                          &knight->enemyAttackStateData, &knight->crouchEnemyStateData,
                                                          &knight->crouchAttackEnemyData})
        d->exitTime = 0.1f;
    roster_test::StateTrail trail = roster_test::Follow(room.w, knight, 240);
    const std::vector<std::string>& s = trail.states;
    int standing = 0, crouching = 0;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == "EnemyAttackState") ++standing;
        if (s[i] == "CrouchEnemyState") {
            ++crouching;
            EXPECT_EQ(s[i + 1], "CrouchAttackEnemyState") << "state " << i;
        }
    }
    ASSERT_GE(s.size(), 8u);
    EXPECT_EQ(s[0], "IdleEnemyState");
    EXPECT_EQ(s[1], "FollowWayPointsState");
    EXPECT_EQ(s[2], "IdleEnemyState");
    EXPECT_TRUE(s[3] == "EnemyAttackState" || s[3] == "CrouchEnemyState") << s[3];
    ASSERT_GT(standing + crouching, 200);
    const double share = double(standing) / (standing + crouching);
    EXPECT_GT(share, 0.45) << standing << " standing, " << crouching << " crouching";
    EXPECT_LT(share, 0.65) << standing << " standing, " << crouching << " crouching";
}

// The lance knight keeps its guard up, thrusts at the hero in reach, and rests between 1.5
// and 2.5 seconds after each thrust.
TEST(RosterRules, LanceKnightGuardsAndRestsBetweenThrusts) {
    RosterRoom room;
    ASSERT_TRUE(room.loaded);
    KeepHeroAlive(room);
    Ref<LanceKnightController> knight = room.Spawn<LanceKnightController>("Enemies/LanceKnight", {-2.5f, -1, 0});
    ASSERT_TRUE(knight.Get());
    room.w.StepFrames(1);
    EXPECT_TRUE(knight->enemyIsDeffending);
    const float health = knight->health;
    knight->TakeDamage(2);
    EXPECT_FLOAT_EQ(knight->health, health);

    Entries thrusts, rests;
    for (int f = 0; f < 60 * 30; ++f) {
        // The hero stays just ahead, in reach, wherever the thrusts carry the knight.
        room.MoveHero({knight->transform()->position().x + 2.0f, -1, 0});
        room.w.StepFrames(1);
        thrusts.Sample(*knight.Get(), "LanceKnightAttackState", f);
        rests.Sample(*knight.Get(), "LookAtPlayerState", f);
    }
    ASSERT_GE(thrusts.frames.size(), 3u);
    for (std::size_t i = 1; i < thrusts.frames.size(); ++i) {
        // the rest began when the look before this thrust began
        int restStart = 0;
        for (int r : rests.frames)
            if (r < thrusts.frames[i]) restStart = r;
        EXPECT_GE(thrusts.frames[i] - restStart, 90) << "thrust " << i;
        EXPECT_LE(thrusts.frames[i] - restStart, 150 + 40) << "thrust " << i;  // the look's own exit, at most
    }
}

// Soldiers, parasite zombies and hell hounds chasing the hero fall back to idle as soon as the
// game is no longer in play (a floor loading, the hero dead), stay idle, and chase again after.
TEST(RosterRules, GuardsAndHoundsIdleWhileTheGameIsNotInPlay) {
    struct Case {
        const char* resourcePath;
        float x;
    };
    for (const Case& c : {Case{"Enemies/Soldier", -4}, Case{"Enemies/ParasiteZombie", -3.5f}, Case{"Enemies/HellHound", -5}}) {
        for (GameState outOfPlay : {GameState::Loading, GameState::GameOver}) {
            RosterRoom room;
            ASSERT_TRUE(room.loaded);
            KeepHeroAlive(room);
            Ref<EnemyGameObject> enemy = room.Spawn(c.resourcePath, {c.x, -1, 0});
            ASSERT_TRUE(enemy.Get()) << c.resourcePath;
            int f = 0;
            while (f < 60 * 5 && enemy->currentStateName != "ChasePlayerState") {
                room.w.StepFrames(1);
                ++f;
            }
            ASSERT_EQ(enemy->currentStateName, "ChasePlayerState") << c.resourcePath;
            GameManager::instance()->gameState = outOfPlay;
            roster_test::StateTrail away = roster_test::Follow(room.w, enemy, 3);
            EXPECT_EQ(away.Joined(), "ChasePlayerState > IdleEnemyState") << c.resourcePath;
            GameManager::instance()->gameState = GameState::InGame;
            roster_test::StateTrail back = roster_test::Follow(room.w, enemy, 4);
            EXPECT_TRUE(back.Reached("ChasePlayerState")) << c.resourcePath << ": " << back.Joined();
        }
    }
}

// A hell hound hit while it chases breaks off and idles.
TEST(RosterRules, HellHoundBreaksOffItsChaseWhenHit) {
    RosterRoom room;
    ASSERT_TRUE(room.loaded);
    KeepHeroAlive(room);
    Ref<HellHoundController> hound = room.Spawn<HellHoundController>("Enemies/HellHound", {-6, -1, 0});
    int f = 0;
    while (f < 60 * 5 && hound->hellHoundState != HellHoundController::HellHoundState::ChasePlayerState) {
        room.w.StepFrames(1);
        ++f;
    }
    ASSERT_EQ(hound->currentStateName, "ChasePlayerState");
    hound->TakeDamage(1);
    EXPECT_EQ(hound->hellHoundState, HellHoundController::HellHoundState::IdleEnemyState);
    EXPECT_EQ(hound->currentStateName, "IdleEnemyState");
    EXPECT_GT(hound->health, 0);
}

// The hell owl and the fly demon leave their first idle, strike once and stay in their last
// state for good.
TEST(RosterRules, OwlAndFlyDemonStrikeOnceAndStayInTheirLastState) {
    struct Case {
        const char* resourcePath;
        const char* trail;
    };
    for (const Case& c : {Case{"Enemies/HellOwl", "IdleEnemyState > ChasePlayerState > EnemyAttackState > MoveToPositionState"},
                          Case{"Enemies/FlyDemon", "IdleEnemyState > ChasePlayerState > ParabolicLungeFlyState"}}) {
        RosterRoom room;
        ASSERT_TRUE(room.loaded);
        KeepHeroAlive(room);
        Ref<EnemyGameObject> flier = room.Spawn(c.resourcePath, {-4, 2.5f, 0});
        ASSERT_TRUE(flier.Get()) << c.resourcePath;
        roster_test::StateTrail trail = roster_test::Follow(room.w, flier, 20);
        EXPECT_EQ(trail.Joined(), c.trail) << c.resourcePath;
    }
}

namespace {

std::size_t TimesPlayed(const std::string& clip) {
    std::size_t n = 0;
    if (SilentAudio* silent = Audio::Silent())
        for (const SilentAudio::Played& p : silent->played) n += p.clip == clip;
    return n;
}

}  // namespace

// A soldier on patrol is silent when it wakes; having lost the hero it mutters once, two or
// three seconds later.
TEST(RosterRules, SoldierMuttersOnceTwoOrThreeSecondsAfterLosingTheHero) {
    const std::string mutter = "Sounds/Enemies/soldier_idle.wav";
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        RosterRoom room(seed);
        ASSERT_TRUE(room.loaded);
        KeepHeroAlive(room);
        Ref<SoldierController> soldier = room.Spawn<SoldierController>("Enemies/Soldier", {-5, -1, 0});
        ASSERT_TRUE(soldier.Get());
        int f = 0;
        while (f < 60 * 5 && soldier->soldierState != SoldierController::SoldierState::ChasePlayerState) {
            room.w.StepFrames(1);
            ++f;
        }
        ASSERT_EQ(soldier->soldierState, SoldierController::SoldierState::ChasePlayerState) << seed;
        EXPECT_EQ(TimesPlayed(mutter), 0u) << "seed " << seed << ": a sound on patrol";
        room.MoveHero({soldier->transform()->position().x + 25, -1, 0});
        room.w.StepFrames(2);
        ASSERT_EQ(soldier->soldierState, SoldierController::SoldierState::IdleEnemyState) << seed;
        int heardAt = -1;
        for (int i = 0; i < 60 * 5; ++i) {
            room.w.StepFrames(1);
            if (heardAt < 0 && TimesPlayed(mutter) > 0) heardAt = i;
        }
        EXPECT_EQ(TimesPlayed(mutter), 1u) << seed;
        EXPECT_GE(heardAt, 2 * 60 - 3) << seed;
        EXPECT_LE(heardAt, 3 * 60 + 1) << seed;
    }
}

// An enemy cries when hurt, and only its death cry when the blow kills it.
TEST(RosterRules, AnEnemyCriesWhenHurtAndDiesWithItsDeathCry) {
    RosterRoom room;
    ASSERT_TRUE(room.loaded);
    room.MoveHero({20, -1, 0});
    Ref<EnemyGameObject> skeleton = room.Spawn("Enemies/Skeleton", {-4, -1, 0});
    room.w.StepFrames(2);
    skeleton->TakeDamage(1);
    EXPECT_EQ(TimesPlayed("Sounds/Enemies/skeleton_hurt.wav"), 1u);
    EXPECT_EQ(TimesPlayed("Sounds/Enemies/skeleton_death.wav"), 0u);
    room.w.StepSeconds(0.5);
    skeleton->TakeDamage(1);
    room.w.StepFrames(2);
    EXPECT_EQ(TimesPlayed("Sounds/Enemies/skeleton_hurt.wav"), 1u);
    EXPECT_EQ(TimesPlayed("Sounds/Enemies/skeleton_death.wav"), 1u);
    EXPECT_FALSE(skeleton.Get());
}

// A closed room door is a wall to a walker: it turns at it instead of pressing on it, so a hero
// coming through is not met by an enemy already at the door.
TEST(RosterRules, AWalkerTurnsAtAClosedRoomDoor) {
    RosterRoom room;
    ASSERT_TRUE(room.loaded);
    room.MoveHero({-8, -1, 0});
    ASSERT_NE(room.w.Instantiate("World/RoomDoor", {22, -1, 0}), nullptr);
    EnemyGameObject* skeleton = room.Spawn("Enemies/Skeleton", {17, -1, 0});
    ASSERT_NE(skeleton, nullptr);
    Ref<EnemyGameObject> alive(skeleton);
    float nearest = 1e9f;
    bool turned = false;
    for (int i = 0; i < 60 * 8 && alive.Get(); ++i) {
        room.w.StepFrames(1);
        nearest = std::min(nearest, 21.0f - skeleton->transform()->position().x);  // to the door's face
        turned |= !skeleton->GetIsLookingRight();
    }
    ASSERT_NE(alive.Get(), nullptr);
    EXPECT_TRUE(turned) << "it turned back from the door";
    EXPECT_GT(nearest, 0.3f) << "it never pressed against the door";
}
