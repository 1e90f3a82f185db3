/*
 * Flies projectiles with real physics steps at boxes placed in their way, then reads back what the
 * contact left: effects counted by name, hits noted by a counting target, log lines and whether
 * the object still exists. The setups share one order: scratch content first, then the world, the
 * box and the projectile, with the launch last. Default shapes have no gravity, so a shot flies
 * straight and its time of contact follows from distance and speed. The later tests cover
 * lifetime, launch and rolling, where no target is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ProjectileFixtures.h"
#include "engine/audio/Audio.h"
#include "game/combat/ICombatTarget.h"
#include "game/projectiles/AxeProjectile.h"
#include "game/projectiles/BallProjectile.h"
#include "game/projectiles/BluePotionProjectile.h"
#include "game/projectiles/FireBallProjectile.h"
#include "game/projectiles/PurplePotionProjectile.h"
#include "game/projectiles/RollingProjectile.h"
#include "../combat/CombatFixtures.h"

using namespace engine;
using namespace game;
using namespace projectile_test;
using combat_test::CountingTarget;
using testing_support::ScratchContent;
using testing_support::TestWorld;

namespace {

// Uses the default shape apart from the trigger flag: no gravity and radius 0.2. The three fields
// are set in the setup callback, which runs before the ball wakes. Tests rely on these values: 3
// is the damage they expect the target to take, Boom is the effect they count, and hit.wav is the
// sound they look up.
BallProjectile* Ball(TestWorld& w, Vector3 at, LayerMask target, LayerMask block, bool trigger = true) {
    Shape shape;
    shape.trigger = trigger;
    return MakeProjectile<BallProjectile>(w, at, target, block, [](BallProjectile& b) {
        b.damagePoints = 3;
        b.mainExplosionEffect.path = "Test/Boom";
        b.damageSfx.path = "Sounds/hit.wav";
    }, shape);
}

}  // namespace

// What one contact does, by where the touched layer stands in the two masks, and whether the
// two meet as solids (a collision) or through a trigger.
TEST(Projectile, AContactActsByTheMasksTheLayerIsIn) {
    struct Case {
        const char* what;
        // A row with both flags false still makes contact, but with a layer that is in neither
        // mask.
        bool inTarget, inBlock, trigger;
        int effects, hits;
        bool ended;
    };
    const Case cases[] = {
        {"target, as solids", true, false, false, 1, 1, true},
        {"target, through a trigger", true, false, true, 1, 1, true},
        {"block", false, true, false, 1, 0, true},
        {"block, through a trigger", false, true, true, 1, 0, true},
        {"both: the effect twice", true, true, false, 2, 1, true},
        {"both, through a trigger", true, true, true, 2, 1, true},
        {"neither", false, false, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Content and world are made anew for each row, so effect and log counts start from
        // nothing. The content is declared before the world and therefore outlives it.
        ScratchContent content;
        WriteEffects(content);
        TestWorld w;
        // The box's near face is at x = 1, so a ball of radius 0.2 flying at 6 units a second
        // touches it with its centre at 0.8, after about 0.13 s. The 0.5 s step leaves ample time
        // for the contact and what follows it.
        GameObject* enemy = Block(w, "Enemy", {1.5f, 0}, {1, 1});
        auto* target = enemy->AddComponent<CountingTarget>();
        LayerMask enemyMask = Mask({"Enemy"});
        BallProjectile* ball =
            Ball(w, {0, 0}, c.inTarget ? enemyMask : LayerMask{}, c.inBlock ? enemyMask : LayerMask{}, c.trigger);
        // Held as a Ref because the ball may be destroyed during the step. Get() then gives null,
        // whereas the raw ball pointer must not be used any more.
        Ref<GameObject> go = ball->gameObject();
        ball->ApplyForce({6, 0});
        w.StepSeconds(0.5);
        EXPECT_EQ(CountNamed(w, "Boom"), c.effects) << c.what;
        EXPECT_EQ(target->hits, c.hits) << c.what;
        if (c.hits) {
            EXPECT_FLOAT_EQ(target->taken, 3) << c.what;
        }
        EXPECT_EQ(!go.Get(), c.ended) << c.what;
        // Being in the block mask alone ends the ball without this log line, and being in both
        // masks still logs it just once.
        EXPECT_EQ(w.Log().Count("TryToDestroy " + std::to_string(Layer("Enemy"))), c.inTarget ? 1u : 0u) << c.what;
        // Checked for the "neither" row too: it shows that the ball did touch the box, so the zero
        // effects and hits there come from the masks and not from a miss.
        EXPECT_TRUE(w.Log().Contains((c.trigger ? "OnTriggerEnter2D " : "OnCollisionEnter2D ") +
                                     std::to_string(Layer("Enemy"))))
            << c.what;
    }
}

TEST(Projectile, TwoTargetCollidersTriggerTheKindsEffectOnce) {
    // A ball that meets two target colliders in the same step hurts once and bursts once; with
    // the layer in both masks, twice, as one contact does: the second collider meets a
    // projectile that has already ended.
    for (bool alsoBlocks : {false, true}) {
        ScratchContent content;
        WriteEffects(content);
        TestWorld w;
        GameObject* enemy = Block(w, "Enemy", {1.5f, 0.2f}, {1, 1});
        auto* lower = w.Create("Lower");
        lower->layer = Layer("Enemy");
        // The child keeps its local offset, which puts its centre at y = 0.2 - 0.4 = -0.2. The
        // upper box then spans y from -0.3 to 0.7 and the lower from -0.7 to 0.3, both with their
        // near face at x = 1. The ball, from -0.2 to 0.2, meets the two together.
        lower->transform()->SetParent(enemy->transform(), false);
        lower->transform()->SetLocalPosition({0, -0.4f, 0});
        lower->AddComponent<BoxCollider2D>()->size = {1, 1};
        // Only the parent carries the counter, so a hit through either collider would have to show
        // up in this one count.
        auto* target = enemy->AddComponent<CountingTarget>();
        Ball(w, {0, 0}, Mask({"Enemy"}), alsoBlocks ? Mask({"Enemy"}) : LayerMask{})->ApplyForce({6, 0});
        w.StepSeconds(0.5);
        EXPECT_EQ(w.Log().Count("TryToDestroy"), 1u) << alsoBlocks;
        EXPECT_EQ(target->hits, 1) << alsoBlocks;
        EXPECT_EQ(CountNamed(w, "Boom"), alsoBlocks ? 2 : 1) << alsoBlocks;
    }
    // A purple potion lives on after its hit: passing through a second target later does not
    // start a second chain.
    {
        ScratchContent content;
        WriteEffects(content);
        TestWorld w;
        // At 8 units a second the potion reaches the first box at x = 1.05 after about 0.13 s and
        // the second at x = 3.05 after about 0.38 s. The chain runs until about 0.73 s, so the
        // potion is still alive when it meets the second box.
        Block(w, "Enemy", {1.5f, 0}, {0.5f, 1}, true);
        Block(w, "Enemy", {3.5f, 0}, {0.5f, 1}, true);
        auto* potion = MakeProjectile<PurplePotionProjectile>(w, {0, 0}, Mask({"Enemy"}), {}, [](PurplePotionProjectile& p) {
            p.delta = 1;
            p.explosions = {{"Test/Flame0"}, {"Test/Flame1"}, {"Test/Flame2"}};
        });
        potion->ApplyForce({8, 0});  // through both within the chain's 0.6 s
        w.StepSeconds(1);
        EXPECT_EQ(w.Log().Count("TryToDestroy"), 1u);
        // One chain leaves three flames; a second chain would add to them.
        EXPECT_EQ(CountNamed(w, "Flame0") + CountNamed(w, "Flame1") + CountNamed(w, "Flame2"), 3);
    }
}

TEST(Projectile, HitSoundOnlyWhenTheTargetSaysTheHitCounted) {
    for (bool counted : {true, false}) {
        Audio::SetBackend(nullptr);
        TestWorld w;
        auto* target = Block(w, "Player", {1.5f, 0})->AddComponent<CountingTarget>();
        target->answer = counted;
        Ball(w, {0, 0}, Mask({"Player"}), {})->ApplyForce({6, 0});
        w.StepSeconds(0.5);
        // The hit must land in both passes, so that silence in the second means the target refused
        // it, not that the ball missed.
        ASSERT_EQ(target->hits, 1);
        // The first pass plays the sound once and the second expects 0, so the count must not
        // carry over between passes.
        EXPECT_EQ(combat_test::TimesPlayed("Sounds/hit.wav"), counted ? 1 : 0);
    }
}

TEST(Projectile, ABluePotionOnATargetVanishesInItsExplosionAndHurtsNothing) {
    ScratchContent content;
    WriteEffects(content);
    TestWorld w;
    auto* target = Block(w, "Enemy", {1.5f, 0})->AddComponent<CountingTarget>();
    auto* potion = MakeProjectile<BluePotionProjectile>(w, {0, 0}, Mask({"Enemy"}), {},
                                                        [](BluePotionProjectile& p) { p.mainExplosionEffect.path = "Test/Boom"; });
    Ref<GameObject> go = potion->gameObject();
    potion->ApplyForce({6, 0});
    w.StepSeconds(0.5);
    EXPECT_FALSE(go.Get());
    EXPECT_EQ(CountNamed(w, "Boom"), 1);
    // The Boom template holds nothing but a name, so a hit counted here could only come from the
    // potion itself.
    EXPECT_EQ(target->hits, 0);
}

TEST(Projectile, APurplePotionLaysItsChainTheWayItWasThrown) {
    // Thrown to the left and to the right, since the chain's offsets must change sign with the
    // throw.
    for (float side : {-1.0f, 1.0f}) {
        ScratchContent content;
        WriteEffects(content);
        TestWorld w;
        Block(w, "Ground", {side * 2.0f, 0}, {1, 4});
        auto* potion = MakeProjectile<PurplePotionProjectile>(w, {0, 0}, Mask({"Ground"}), {}, [](PurplePotionProjectile& p) {
            p.delta = 1.5f;
            p.explosions = {{"Test/Flame0"}, {"Test/Flame1"}, {"Test/Flame2"}};
        });
        Ref<GameObject> go = potion->gameObject();
        // The sprite is the only child MakeProjectile gives the object. It is hidden on the hit
        // while the object itself stays to run the chain.
        GameObject* sprite = potion->transform()->GetChild(0)->gameObject();
        potion->ApplyForce({side * 6, 0});
        // Step to the hit.
        int frames = 0;
        while (!potion->onCollisioned && frames++ < 60) w.StepFrames(1);
        ASSERT_TRUE(potion->onCollisioned);
        Vector3 p = potion->transform()->position();
        EXPECT_FALSE(sprite->activeSelf()) << "the potion vanishes on the hit";
        for (int i = 0; i < 3; ++i) {
            std::string name = "Flame" + std::to_string(i);
            // 0.2 s is 12 frames at 60 a second: after 11 the flame must be missing, and one frame
            // later it must be there. The three flames thus come 12, 24 and 36 frames after the
            // hit.
            w.StepFrames(11);
            EXPECT_EQ(CountNamed(w, name), 0) << name << " not before 0.2 s after the last";
            w.StepFrames(1);
            ASSERT_EQ(CountNamed(w, name), 1) << name;
            Vector3 at = w.world().Find(name)->transform()->position();
            // Flame0 appears where the potion broke and the others at 1.5 and 3 units further
            // along the throw, even though that lies inside or beyond the wall.
            EXPECT_NEAR(at.x, p.x + side * 1.5f * i, 1e-4f) << name;
            EXPECT_NEAR(at.y, p.y, 1e-4f) << name;
            EXPECT_EQ(go.Get() == nullptr, i == 2) << "destroyed after the last explosion, not before";
        }
    }
}

TEST(Projectile, APurplePotionEndsAtOnceWhenItsLayerAlsoBlocksOrItsListIsEmpty) {
    struct Case {
        const char* what;
        bool alsoBlocks;
        int explosions;
    };
    for (const Case& c : {Case{"in both masks", true, 2}, Case{"empty list", false, 0}}) {
        ScratchContent content;
        WriteEffects(content);
        TestWorld w;
        Block(w, "Ground", {1.5f, 0});
        auto* potion = MakeProjectile<PurplePotionProjectile>(
            w, {0, 0}, Mask({"Ground"}), c.alsoBlocks ? Mask({"Ground"}) : LayerMask{}, [&c](PurplePotionProjectile& p) {
                p.delta = 1;
                for (int i = 0; i < c.explosions; ++i) p.explosions.push_back({"Test/Flame" + std::to_string(i)});
            });
        Ref<GameObject> go = potion->gameObject();
        potion->ApplyForce({6, 0});
        // Step until the hit: the potion is gone by the end of that very frame.
        for (int frame = 0; frame < 60 && go.Get(); ++frame) {
            // The loop condition has just found the object alive, so the pointer can be read. A
            // set flag at this point would mean that the potion outlived the frame of its hit.
            ASSERT_FALSE(potion->onCollisioned) << c.what << ": still here after its hit";
            w.StepFrames(1);
        }
        EXPECT_FALSE(go.Get()) << c.what;
        EXPECT_EQ(w.Log().Count("TryToDestroy"), 1u) << c.what << ": ended by the hit";
        // Two flames at 0.2 s apart would be out after 0.4 s, so a full second also catches a
        // chain that started late.
        w.StepSeconds(1);
        EXPECT_EQ(CountNamed(w, "Flame0") + CountNamed(w, "Flame1"), 0) << c.what;
    }
}

TEST(Projectile, EachKindLivesAsLongAsItsRulesSay) {
    struct Case {
        const char* kind;
        std::function<PorjectileGameObject*(TestWorld&)> make;
        // For kinds with 0 the test looks 30 s ahead instead, as there is no moment to aim at.
        double lifeSeconds;  // 0: until contact
    };
    auto none = LayerMask{};
    const Case cases[] = {
        {"Ball, declared default", [&](TestWorld& w) { return MakeProjectile<BallProjectile>(w, {}, none, none); }, 4},
        {"FireBall, declared default", [&](TestWorld& w) { return MakeProjectile<FireBallProjectile>(w, {}, none, none); }, 4},
        {"Rolling, declared default", [&](TestWorld& w) { return MakeProjectile<RollingProjectile>(w, {}, none, none); }, 4},
        {"Ball, set delay", [&](TestWorld& w) {
             return MakeProjectile<BallProjectile>(w, {}, none, none, [](BallProjectile& b) { b.destructionDelay = 1.5f; });
         }, 1.5},
        {"Axe", [&](TestWorld& w) { return MakeProjectile<AxeProjectile>(w, {}, none, none); }, 3},
        {"BluePotion", [&](TestWorld& w) { return MakeProjectile<BluePotionProjectile>(w, {}, none, none); }, 0},
        {"PurplePotion", [&](TestWorld& w) { return MakeProjectile<PurplePotionProjectile>(w, {}, none, none); }, 0},
    };
    for (const Case& c : cases) {
        TestWorld w;  // no floor: nothing is lost below it
        Ref<GameObject> go = c.make(w)->gameObject();
        double until = c.lifeSeconds > 0 ? c.lifeSeconds : 30;
        // Looks on both sides of the limit: an axe with 3 s must be there at 2.95 s and gone at
        // 3.05 s, while a potion must be there at both 29.95 s and 30.05 s.
        w.StepSeconds(until - 0.05);
        EXPECT_TRUE(go.Get()) << c.kind;
        w.StepSeconds(0.1);
        EXPECT_EQ(go.Get() == nullptr, c.lifeSeconds > 0) << c.kind;
    }
}

TEST(Projectile, TheLaunchPushesByTheImpulseAndTurnsToTheFlight) {
    struct Case {
        Vector2 force;
        float mass;
        float degrees;
    };
    // Angles are expected from 0 up to 360, so down and left is 225, not -135. The masses differ
    // to show that they change the speed but not the angle: {-3, 0} at mass 2 flies at -1.5.
    const Case cases[] = {
        {{0, 5}, 1, 90},   // straight up faces 90
        {{3, 0}, 1, 0},
        {{-3, 0}, 2, 180},
        {{-2, -2}, 0.5f, 225},
        {{1, -1.7320508f}, 1, 300},
    };
    for (const Case& c : cases) {
        TestWorld w;
        Shape shape;
        shape.mass = c.mass;
        auto* ball = MakeProjectile<BallProjectile>(w, {}, {}, {}, {}, shape);
        ball->ApplyForce(c.force);
        EXPECT_EQ(ball->projectileForce, c.force);
        // The direction keeps the full length of the force; it is not normalized. The rolling test
        // below depends on this, as its speed is direction.x times a factor.
        EXPECT_EQ(ball->direction, c.force);
        w.StepFrames(2);
        EXPECT_NEAR(ball->transform()->eulerAngles().z, c.degrees, 1e-3f) << c.force;
        Vector2 v = ball->rigidbody2D->velocity();
        EXPECT_NEAR(v.x, c.force.x / c.mass, 1e-4f) << c.force;
        EXPECT_NEAR(v.y, c.force.y / c.mass, 1e-4f) << c.force;
    }
}

TEST(Projectile, ARollingShotKeepsItsSpeedAlongTheGroundWhateverTheFriction) {
    TestWorld w;
    GameObject* ground = Block(w, "Ground", {0, -0.5f}, {40, 1});
    // Both surfaces get friction 1, so the ground does drag on the shot. Its top is at y = 0,
    // where a ball of radius 0.25 rests with its centre at 0.25.
    ground->GetComponent<BoxCollider2D>()->friction = 1;
    Shape shape{.gravityScale = 1, .trigger = false, .radius = 0.25f, .mass = 1};
    // The ground is in neither mask, so touching it does not end the shot.
    auto* rolling = MakeProjectile<RollingProjectile>(w, {0, 0.25f}, {}, Mask({"Player"}), [](RollingProjectile& r) {
        r.speed = 0.5f;
        r.destructionDelay = 10;
    }, shape);
    rolling->GetComponent<CircleCollider2D>()->friction = 1;
    rolling->ApplyForce({-6, 2});
    w.StepSeconds(2);
    // -6 times 0.5 gives -3, half the launch speed; over 2 s that makes the -6 expected for the
    // position.
    EXPECT_NEAR(rolling->rigidbody2D->velocity().x, -3, 1e-4f) << "direction.x times speed, after every frame";
    // Friction still brakes within each step, before the speed is set again: a little short
    // of 3 units a second, never stopped.
    EXPECT_NEAR(rolling->transform()->position().x, -6, 0.5f);
    EXPECT_NEAR(rolling->transform()->position().y, 0.25f, 0.05f) << "rolling on the ground";
}
