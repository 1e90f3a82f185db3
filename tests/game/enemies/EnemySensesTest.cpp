/*
 * Places enemies among small floors, walls and ladders and checks what their probes report, which
 * way they face, which hits cost health and when sleep removes them. The callback given to
 * MakeEnemy configures the enemy, and the test then calls it directly or steps frames so that
 * physics and contacts can act. Expected probe results follow from the geometry: a probe's offset
 * is mirrored with the facing, then its ray is cast from there. Played sounds collect in one
 * global list, which a test must clear before counting.
 */
#include <gtest/gtest.h>

#include "EnemyFixtures.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/DamageFeedbackEffect.h"

using namespace engine;
using namespace game;
using namespace enemy_test;
using testing_support::ScratchContent;
using testing_support::TestWorld;

namespace {
// Each comparison adds 0 or 1. The list outlives a single test, so the count is exact only after
// the caller has cleared it.
int TimesPlayed(const std::string& clip) {
    int n = 0;
    for (const auto& p : Audio::Silent()->played) n += p.clip == clip;
    return n;
}
}  // namespace

TEST(EnemySenses, ProbesFindTheEdgeTheWallFromInsideAndTheLadder) {
    TestWorld w;
    Ground(w, {0, -0.5f}, {10, 1});                 // floor from x -5 to 5, top at 0
    Ground(w, {-2.2f, 1.5f}, {1, 3}, "Wall");       // a wall from x -2.7 to -1.7
    GameObject* ladder = w.Create("Ladder", {2, 0});
    ladder->layer = Layers::NameToLayer("Ladder");
    auto* ladderBox = ladder->AddComponent<BoxCollider2D>();
    ladderBox->isTrigger = true;
    ladderBox->size = {1, 4};
    // With a height of 4, the offset makes the box span y 0 to 4. The ladder position expected
    // below is the object's {2, 0}, not the box centre {2, 2}.
    ladderBox->offset = {0, 2};

    struct Case {
        const char* where;
        float x;
        bool facingLeft, falls, wall, ladder;
    };
    // The edge cases rest on the ground probe sitting 0.45 ahead of the enemy: from x 4.7 it looks
    // down at 5.15, past the floor's end at 5, and when turned at 4.25, over the floor.
    const Case cases[] = {
        {"open floor", 0.5f, false, false, false, false},
        {"at the right edge", 4.7f, false, true, false, false},
        {"at the right edge, facing away", 4.7f, true, false, false, false},
        // pressed against the wall: the wall ray starts inside it and still reports it
        {"against the wall", -1.6f, true, false, true, false},
        {"against the wall, facing away", -1.6f, false, false, false, false},
        {"on the ladder", 2.0f, false, false, false, true},
    };
    for (const Case& c : cases) {
        auto* e = MakeEnemy(w, {c.x, 0.01f}, [](TestEnemy& t) { t.executeOnAwake = false; });
        // Facing left at x -1.6, this puts the ray's start at -1.9, inside the wall that spans
        // -2.7 to -1.7.
        e->wallCheckerB->transform()->SetLocalPosition({0.3f, 0.375f});  // ray from inside its own front
        e->SetLookAt(c.facingLeft ? Vector2::left() : Vector2::right());
        w.StepFrames(2);
        EXPECT_TRUE(e->GetEnemyIsOnGround()) << c.where;
        EXPECT_EQ(e->IsGoingToFall(), c.falls) << c.where;
        EXPECT_EQ(e->IsTouchingAWall(), c.wall) << c.where;
        EXPECT_EQ(e->wayIsBlocked, c.wall) << c.where;
        EXPECT_EQ(e->enemyIsTouchingLadder, c.ladder) << c.where;
        // Away from a ladder the position is the zero vector, so a caller has to look at
        // enemyIsTouchingLadder to tell it from a ladder at the origin.
        EXPECT_EQ(e->GetLadderPosition(), (c.ladder ? Vector2{2, 0} : Vector2{})) << c.where;
        // A frame passes after the destroy so that the old enemy can go before the next case puts
        // one on the same floor.
        Destroy(e->gameObject());
        w.StepFrames(1);
    }
}

TEST(EnemySenses, FacingMirrorsTheProbesWithTheSpriteAndTheMovementPicksTheProbe) {
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5}, [](TestEnemy& t) { t.executeOnAwake = false; });
    e->SetLookAt(Vector2::left());
    EXPECT_FALSE(e->GetIsLookingRight());
    EXPECT_EQ(e->GetLookingDirection(), -1);
    EXPECT_NEAR(e->groundCheckerB->transform()->position().x, -0.45f, 1e-4);
    EXPECT_NEAR(e->wallCheckerB->EffectiveAngle(), 180, 1e-4);   // the front ray now casts left
    // Wrapped into 0 to 360, because -90 and 270 are the same direction and either may come out of
    // the mirroring.
    EXPECT_NEAR(Mathf::Repeat360(e->groundCheckerB->EffectiveAngle()), 270, 1e-4);  // straight down stays down
    // With no argument it turns the enemy round, here from left back to right.
    e->HandleLooking();
    EXPECT_TRUE(e->GetIsLookingRight());
    EXPECT_NEAR(e->wallCheckerB->EffectiveAngle(), 0, 1e-4);
    EXPECT_NEAR(e->groundCheckerB->transform()->position().x, 0.45f, 1e-4);

    // Facing right and moving left reads probe A; facing left and moving right reads B.
    Ground(w, {-0.6f, 5.375f}, {0.2f, 0.2f}, "BlockLeft");
    // The block is centred 0.375 above the enemy's origin, to its left. No frame is stepped after
    // it is made, so the probe has to find a new collider at once.
    e->GetEnemyAgent()->MoveInDirection(Vector2::left());
    EXPECT_TRUE(e->WayIsBlocked());
    e->SetLookAt(Vector2::left());
    e->GetEnemyAgent()->MoveInDirection(Vector2::right());
    EXPECT_TRUE(e->WayIsBlocked());  // B, which faces left with the enemy, still reads the left
    // A wall stand-by answers false without touching the stored result.
    e->wayIsBlocked = true;
    e->PutCheckWallStandBy(1);
    EXPECT_FALSE(e->IsTouchingAWall());
    EXPECT_TRUE(e->wayIsBlocked);
    // Just past the one-second stand-by, after which wall checks are allowed again.
    w.StepSeconds(1.1);
    EXPECT_TRUE(e->canCheckWall);
}

// A probe made by code may sit on the enemy's own object at an offset: it turns with the
// enemy like a probe on a child object, and finds the same edge.
TEST(EnemySenses, AProbeOnTheEnemysOwnObjectTurnsWithIt) {
    TestWorld w;
    Ground(w, {0, -0.5f}, {10, 1});  // floor from x -5 to 5
    auto* e = MakeEnemy(w, {4.7f, 0.01f}, [](TestEnemy& t) {
        t.executeOnAwake = false;
        auto* edge = t.gameObject()->AddComponent<LayerChecker>();
        edge->offset = {0.45f, 0.375f};
        edge->angle = 270;
        // Cast from 0.375 above the feet, the ray reaches 0.375 below them, enough to touch a
        // floor the enemy stands on.
        edge->distance = 0.75f;
        edge->targetLayerMask = LayerMask::GetMask({"Ground"});
        t.groundCheckerB = edge;
    });
    w.StepFrames(2);
    LayerChecker* edge = e->groundCheckerB.Get();
    ASSERT_EQ(edge->gameObject(), e->gameObject());
    EXPECT_NEAR(edge->Origin().x, 5.15f, 1e-3);
    EXPECT_TRUE(e->IsGoingToFall()) << "over the edge on the right";
    e->SetLookAt(Vector2::left());
    EXPECT_NEAR(edge->Origin().x, 4.25f, 1e-3);
    // Turning mirrors x only: the height stays 0.01 + 0.375.
    EXPECT_NEAR(edge->Origin().y, 0.385f, 1e-2);
    EXPECT_FALSE(e->IsGoingToFall()) << "over the floor once turned";
    EXPECT_EQ(edge->GetCollisionObject()->name, "Ground");
    EXPECT_NEAR(edge->direction.y, -1, 1e-5);
}

TEST(EnemySenses, LookAtPointTiltsAndFaces) {
    struct Case {
        Vector2 point;
        float tilt;
        bool right;
    };
    // The left side is not a plain mirror of the right: {-1, 1} tilts 45 just as {1, 1} does, yet
    // {-1, -1} tilts -135. A point straight below leaves the enemy facing right.
    const Case cases[] = {{{-1, 1}, 45, false}, {{-1, -1}, -135, false}, {{1, 1}, 45, true}, {{0, -1}, -90, true}};
    for (const Case& c : cases) {
        TestWorld w;
        auto* e = MakeEnemy(w, {0, 0}, [](TestEnemy& t) {
            t.executeOnAwake = false;
            t.canRotateLookAt = true;
        });
        e->GetRigidbody2D()->SetGravityScale(0);
        e->SetLookAtPosition(c.point);
        EXPECT_NEAR(e->targetRotationLookAt.x, c.tilt, 1e-3);
        // The call sets the target at once, but the rotation itself is checked after three
        // seconds, to within half a degree.
        w.StepSeconds(3);
        EXPECT_EQ(e->GetIsLookingRight(), c.right);
        EXPECT_NEAR(e->rotation.z, c.tilt, 0.5);
    }
}

// Of the 3 health points, the blocked, god-mode and direct hits take none; two delegated hits and
// one weak-point hit take one each. All hits land without a frame between them, so death must be
// handled inside the call that brings health to 0.
TEST(EnemyHealth, GuardGodDelegationAndDeathWithCorpseAndEffectOnce) {
    TestWorld w;
    Audio::Silent()->played.clear();
    GameObject* corpse = nullptr;
    auto* e = MakeEnemy(w, {3, 5}, [&](TestEnemy& t) {
        GameObject* sprite = w.world().CreateGameObject("Sprite", {}, {}, t.transform());
        sprite->AddComponent<SpriteRenderer>();
        t.damageFeedbackEffect = sprite->AddComponent<DamageFeedbackEffect>();
        corpse = w.world().CreateGameObject("Corpse", {}, {}, t.transform());
        corpse->transform()->SetLocalPosition({0, 0.2f});
        corpse->SetActive(false);
        t.spriteDead = corpse;
        t.dieEffect.path = "Enemies/EnemyDeathPuff";
        t.deffeseSfx.path = "Sounds/clang.wav";
        t.health = 3;
    });
    e->GetRigidbody2D()->SetGravityScale(0);
    e->EnemyStartDeffense();
    e->TakeDamage(1);
    EXPECT_EQ(e->health, 3);
    EXPECT_EQ(TimesPlayed("Sounds/clang.wav"), 1);
    e->EnemyStopDeffense();
    e->SetIsGod(true);
    e->TakeDamage(1);
    // God mode stops delegated damage as well, not just direct hits.
    e->TakeDamageDelegated(1);
    EXPECT_EQ(e->health, 3);
    e->SetIsGod(false);
    e->delegateHealth = true;
    e->TakeDamage(1);  // direct hits ignored
    EXPECT_EQ(e->health, 3);
    e->TakeDamageDelegated(1);
    e->WeakPointTakeDamage(1);
    EXPECT_EQ(e->health, 1);
    EXPECT_EQ(e->dies, 0);
    e->TakeDamageDelegated(1);  // exactly 0 kills
    e->TakeDamageDelegated(1);  // after death: health stays at zero, nothing repeats
    e->WeakPointTakeDamage(1);
    EXPECT_EQ(e->health, 0);
    EXPECT_EQ(e->dies, 1);
    EXPECT_TRUE(e->enemyIsDied);
    EXPECT_TRUE(corpse->activeSelf());
    // The corpse is detached from the enemy but keeps its world place: 5 plus its local 0.2 gives
    // the 5.2 below.
    EXPECT_EQ(corpse->transform()->parent(), nullptr);
    EXPECT_NEAR(corpse->transform()->position().x, 3, 1e-4);
    EXPECT_NEAR(corpse->transform()->position().y, 5.2f, 1e-4);
    w.StepFrames(1);
    // Counted by name over the whole world, so a second puff from the hits after death would be
    // noticed.
    int puffs = 0;
    for (Transform* t : w.world().FindObjectsOfType<Transform>())
        if (t->gameObject()->name == "EnemyDeathPuff") {
            ++puffs;
            EXPECT_NEAR(t->position().y, 5.4f, 1e-4);
        }
    EXPECT_EQ(puffs, 1);
    EXPECT_EQ(e->currentEnemyState, nullptr);  // a dead enemy runs no state
}

TEST(EnemyHealth, AHitBoxHurtsTheEnemyThroughTheDamageProtocol) {
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5}, [](TestEnemy& t) { t.executeOnAwake = false; });
    e->GetRigidbody2D()->SetGravityScale(0);
    GameObject* hitBox = w.Create("HitBox", {0, 5.3f});
    auto* box = hitBox->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    hitBox->AddComponent<DamageController>()->damagePoints = 1;
    // No damage method is called here; the loss comes from the trigger overlapping the enemy while
    // frames run.
    w.StepFrames(3);
    EXPECT_EQ(e->health, 1);
}

TEST(EnemyLifeCycle, SleepWithDestroyOutOfSceneKeepsANeverActivatedEnemyAndAContactWakesIt) {
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5}, [](TestEnemy& t) { t.destroyOutOfScene = true; });
    // The raw pointer must not be used once the enemy is destroyed; the Ref reads null then.
    Ref<TestEnemy> ref = e;
    e->DesactivateEnemy();
    w.StepFrames(1);
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_FALSE(e->active);
    GameObject* hero = w.Create("Hero", {0, 6.5f});
    hero->tag = "Player";
    hero->AddComponent<Rigidbody2D>();
    hero->AddComponent<BoxCollider2D>();
    // The enemy hangs at y 5 while the hero, still under gravity, drops onto it from 6.5.
    e->GetRigidbody2D()->SetGravityScale(0);
    w.StepSeconds(1);
    EXPECT_TRUE(e->active);  // the hero fell on it
    e->ActivateEnemy();
    // The same sleep call that spared the enemy before now removes it, because it has been
    // activated in between.
    e->DesactivateEnemy();
    w.StepFrames(1);
    EXPECT_EQ(ref.Get(), nullptr);
}
