/*
 * Checks what leaves a caster when its spell holder is told to attack. A caster is built from
 * scratch templates, the holder passes the cast to the launcher on the same object, and the
 * resulting projectile is examined through its stored impulse, its velocity or its flight. Plain
 * casts, aimed casts and casts with a target take different routes, and the tests pin down which
 * launchers respond to each. Template files must be written before a cast asks for them, so each
 * test fills its scratch content first and then makes its world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../combat/CombatFixtures.h"
#include "../projectiles/ProjectileFixtures.h"
#include "SpellFixtures.h"
#include "engine/audio/Audio.h"
#include "game/projectiles/BallProjectile.h"
#include "game/spells/ParabolicSpellLauncher.h"
#include "game/spells/PlayerChaserSpellLauncher.h"
#include "game/spells/SpellFireLauncher.h"
#include "game/spells/SpiderWebLauncher.h"
#include "game/spells/TargetChaserSpellLauncher.h"

using namespace engine;
using namespace game;
using namespace spell_test;
using combat_test::CountingTarget;
using projectile_test::Block;
using projectile_test::LiveProjectiles;
using testing_support::ScratchContent;
using testing_support::TestWorld;

namespace {

// The one projectile in flight, or null.
PorjectileGameObject* Thrown(TestWorld& w) {
    // Null stands for none as well as for several, so a non-null result also proves that exactly
    // one projectile exists.
    auto all = w.world().FindObjectsOfType<PorjectileGameObject>();
    return all.size() == 1 ? all[0] : nullptr;
}

// Each launcher kind, set up on a caster with the scratch ball.
struct Kind {
    const char* name;
    std::function<SpellHolderController*(TestWorld&, Vector3 eulers)> make;
};
// The order matters: the impulse cases below pick a launcher by its index here, 0 to 3. The target
// chaser is tested separately because it launches nothing until it has a target.
const Kind kinds[] = {
    {"ParabolicSpellLauncher", [](TestWorld& w, Vector3 e) {
         // Only the template and the angle are set, so the force stays at its declared default,
         // which the expected values rely on.
         return Caster<ParabolicSpellLauncher>(w, {}, [](ParabolicSpellLauncher& l) {
             l.potionProjectile.path = "Test/Ball";
             l.angle = 30;
         }, e);
     }},
    {"PlayerChaserSpellLauncher", [](TestWorld& w, Vector3 e) {
         return Caster<PlayerChaserSpellLauncher>(w, {}, [](PlayerChaserSpellLauncher& l) { l.projectilePrefab.path = "Test/Ball"; }, e);
     }},
    {"SpellFireLauncher", [](TestWorld& w, Vector3 e) {
         // The force is set to 5 while the upward lift keeps its declared default of 0.2.
         return Caster<SpellFireLauncher>(w, {}, [](SpellFireLauncher& l) {
             l.potionProjectile.path = "Test/Ball";
             l.force = 5;
         }, e);
     }},
    {"SpiderWebLauncher", [](TestWorld& w, Vector3 e) {
         return Caster<SpiderWebLauncher>(w, {}, [](SpiderWebLauncher& l) { l.potionProjectile.path = "Test/Ball"; }, e);
     }},
};

}  // namespace

// Each case gives a launcher, a facing and a scale, and the impulse they must produce. Turning the
// caster by 180 degrees about y mirrors the horizontal part, while a negative x scale does not.
TEST(SpellHolder, APlainCastLaunchesFromThePivotWithEachLaunchersImpulse) {
    struct Case {
        int kind;
        Vector3 eulers;
        Vector3 scale;
        Vector2 impulse;
    };
    // The default force 12 split at 30 degrees gives about 10.39 along and 6 up.
    const float c30 = 12 * std::cos(30 * Mathf::Deg2Rad), s30 = 12 * std::sin(30 * Mathf::Deg2Rad);
    const Case cases[] = {
        {0, {}, {1, 1, 1}, {c30, s30}},                // the declared default force, 30 degrees up
        {0, {0, 180, 0}, {1, 1, 1}, {-c30, s30}},      // turned round: to the left
        {0, {}, {-1, 1, 1}, {c30, s30}},               // flipped by scale only: still looking right
        {1, {}, {1, 1, 1}, {0, -2}},                   // straight down, the declared default 2
        {1, {0, 180, 0}, {1, 1, 1}, {0, -2}},
        {2, {}, {1, 1, 1}, {5, 0.2f}},                 // flat, with the declared default lift
        {2, {0, 180, 0}, {1, 1, 1}, {-5, 0.2f}},
        {3, {0, 180, 0}, {1, 1, 1}, {0, -2}},
    };
    for (const Case& c : cases) {
        // The content is declared before the world, so the templates are in place while the world
        // runs and outlive it. Each case gets new ones, so exactly one projectile can be expected.
        ScratchContent content;
        WriteProjectiles(content);
        TestWorld w;
        SpellHolderController* holder = kinds[c.kind].make(w, c.eulers);
        // The rotation is given while the caster is built, but the scale is changed afterwards, so
        // a launcher has to cope with a scale set late.
        holder->transform()->SetLocalScale(c.scale);
        holder->Attack();
        PorjectileGameObject* p = Thrown(w);
        ASSERT_NE(p, nullptr) << kinds[c.kind].name;
        EXPECT_NEAR(p->projectileForce.x, c.impulse.x, 1e-4f) << kinds[c.kind].name << " " << c.eulers;
        EXPECT_NEAR(p->projectileForce.y, c.impulse.y, 1e-4f) << kinds[c.kind].name << " " << c.eulers;
        // No frame has run since the cast, so the projectile still stands where it was launched,
        // at the pivot half a unit above the caster.
        Vector3 launchedAt = p->transform()->position();
        Vector3 pivot = holder->pivot->position();
        EXPECT_NEAR(launchedAt.x, pivot.x, 1e-5f);
        EXPECT_NEAR(launchedAt.y, pivot.y, 1e-5f);
        EXPECT_EQ(holder->GetPivotPosition(), Vector2(pivot.x, pivot.y));
    }
}

// The two ends of the angle range show the axes cleanly: at 0 the whole force goes sideways, (12,
// 0) or (-12, 0), and at 90 it goes up, (0, 12), whichever way the caster faces.
TEST(SpellHolder, ParabolicAt90GoesStraightUpAndAt0IsAFlatThrowOfSpeedForce) {
    for (bool right : {true, false}) {
        for (float angle : {0.0f, 90.0f}) {
            ScratchContent content;
            WriteProjectiles(content);
            TestWorld w;
            auto* holder = Caster<ParabolicSpellLauncher>(w, {}, [angle](ParabolicSpellLauncher& l) {
                l.potionProjectile.path = "Test/Ball";
                l.angle = angle;
            }, right ? Vector3{} : Vector3{0, 180, 0});
            holder->Attack();
            // The velocity is read after one step, once the impulse has acted on the body. The
            // ball is weightless, so gravity has not altered the value, and on a mass of 1 the
            // speed equals the force.
            w.StepFrames(1);
            Vector2 v = Thrown(w)->rigidbody2D->velocity();
            Vector2 expected = angle == 0 ? Vector2{right ? 12.0f : -12.0f, 0} : Vector2{0, 12};
            EXPECT_NEAR(v.x, expected.x, 1e-3f) << angle << (right ? " right" : " left");
            EXPECT_NEAR(v.y, expected.y, 1e-3f) << angle << (right ? " right" : " left");
        }
    }
}

// The arc of the declared default force (12) on a body of mass 1 under gravity g = 9.81:
// speed v = 12, apex v² sin²a / 2g above the launch point, back at its height after
// v² sin 2a / g. The fixed step lowers the arc a little: within one step's travel
// (v / 60 = 0.2 units) of the closed forms.
TEST(SpellHolder, TheParabolicArcMatchesItsImpulseAndGravity) {
    // At 45 degrees, for example, the formulas give an apex of about 3.67 and a range of about
    // 14.68 units.
    for (float angle : {30.0f, 45.0f, 70.0f}) {
        ScratchContent content;
        WriteProjectiles(content);
        TestWorld w;
        auto* holder = Caster<ParabolicSpellLauncher>(w, {}, [angle](ParabolicSpellLauncher& l) {
            l.potionProjectile.path = "Test/Heavy";
            l.angle = angle;
        });
        holder->Attack();
        PorjectileGameObject* p = Thrown(w);
        ASSERT_NE(p, nullptr);
        Vector2 start = holder->GetPivotPosition();
        float apex = 0, range = 0;
        Vector2 last = start;
        // The limit of 600 frames is only a stop: the longest flight, at 70 degrees, lasts about
        // 2.3 s or 138 frames. If the projectile never came down, range would stay 0 and the check
        // below would fail.
        for (int frame = 0; frame < 600; ++frame) {
            w.StepFrames(1);
            // Positions are taken relative to the launch point, so a negative y means that the
            // projectile has dropped below the height it started from.
            Vector2 now = Vector2(p->transform()->position()) - start;
            apex = std::max(apex, now.y);
            if (now.y < 0 && frame > 0) {
                // The crossing falls between two frames, so it is found on the straight line
                // between them. With points (14.4, 0.1) and (14.6, -0.1) the fraction is 0.1 /
                // 0.2, which gives 14.5. Taking either frame's x instead could be off by most of a
                // step's travel.
                range = last.x + (now.x - last.x) * (last.y / (last.y - now.y));  // where it crossed
                break;
            }
            last = now;
        }
        const float g = 9.81f, v = 12, a = angle * Mathf::Deg2Rad;
        const float tolerance = v / 60;
        EXPECT_NEAR(apex, v * v * std::sin(a) * std::sin(a) / (2 * g), tolerance) << angle;
        EXPECT_NEAR(range, v * v * std::sin(2 * a) / g, tolerance) << angle;
    }
}

TEST(SpellHolder, AnAimedCastLeavesOnlyThroughThePlayerChaserAlongTheDirection) {
    // The direction has length 1, so the default force of 2 gives a velocity of (1.2, -1.6).
    const Vector3 direction{0.6f, -0.8f, 0};
    for (const Kind& kind : kinds) {
        ScratchContent content;
        WriteProjectiles(content);
        TestWorld w;
        SpellHolderController* holder = kind.make(w, {});
        // A sound is set on purpose, so that silence comes from the aimed cast and not from a
        // missing path.
        holder->attackSfx.path = "Sounds/cast.wav";
        Audio::SetBackend(nullptr);
        holder->Attack(direction);
        bool chaser = std::string(kind.name) == "PlayerChaserSpellLauncher";
        EXPECT_EQ(LiveProjectiles(w), chaser ? 1 : 0) << kind.name;
        EXPECT_EQ(combat_test::TimesPlayed("Sounds/cast.wav"), 0) << kind.name << ": the aimed cast plays no sound";
        if (!chaser) continue;
        PorjectileGameObject* p = Thrown(w);
        w.StepFrames(1);
        EXPECT_NEAR(p->rigidbody2D->velocity().x, 2 * 0.6f, 1e-4f);
        EXPECT_NEAR(p->rigidbody2D->velocity().y, 2 * -0.8f, 1e-4f);
        // The projectile is turned to face its flight. The angle of (0.6, -0.8) is about -53.13
        // degrees, and bringing it into the range 0 to 360 gives 306.87, the form in which it is
        // compared.
        EXPECT_NEAR(p->transform()->eulerAngles().z, Mathf::Repeat360(std::atan2(-0.8f, 0.6f) * Mathf::Rad2Deg), 1e-3f);
    }
}

TEST(SpellHolder, WithoutALauncherNothingIsCastAndNoSoundPlayedAndAnEmptySoundStillCasts) {
    ScratchContent content;
    WriteProjectiles(content);
    {
        TestWorld w;
        Audio::SetBackend(nullptr);
        // An empty setup makes Caster skip the launcher altogether, so the launcher type named
        // here has no effect.
        SpellHolderController* holder = Caster<SpiderWebLauncher>(w, {}, {});  // the holder alone
        holder->attackSfx.path = "Sounds/cast.wav";
        // All three entry points of the holder are tried, since each must cope with finding no
        // launcher.
        holder->Attack();
        holder->Attack(Vector3{1, 0, 0});
        holder->SetTarget(holder->transform());
        w.StepFrames(2);
        EXPECT_EQ(LiveProjectiles(w), 0);
        EXPECT_EQ(combat_test::TimesPlayed("Sounds/cast.wav"), 0);
        EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
    }
    {
        TestWorld w;
        Audio::SetBackend(nullptr);
        SpellHolderController* holder = kinds[3].make(w, {});
        // A sound is optional for a cast. This one launches without it, and the next, with a path
        // set, plays it exactly once.
        holder->Attack();
        EXPECT_EQ(LiveProjectiles(w), 1) << "no sound set: still launches";
        holder->attackSfx.path = "Sounds/cast.wav";
        holder->Attack();
        EXPECT_EQ(combat_test::TimesPlayed("Sounds/cast.wav"), 1);
    }
}

// The first part compares each ordinary launcher with itself, before and after it is given a
// target. The second part follows the target chaser from having no target, through an aimed cast,
// to having its target cleared.
TEST(SpellHolder, SetTargetAimsATargetChaserAndLeavesEveryOtherLauncherAsItWas) {
    ScratchContent content;
    WriteProjectiles(content);
    for (const Kind& kind : kinds) {
        TestWorld w;
        SpellHolderController* before = kind.make(w, {});
        before->Attack();
        Vector2 plain = Thrown(w)->projectileForce;
        // The first projectile has to be gone before the second cast, because Thrown returns null
        // when it finds two.
        w.world().Destroy(Thrown(w)->gameObject());
        w.StepFrames(1);
        // The target lies up and to the left, a direction none of these launchers fires in, so an
        // impulse aimed at it would differ from the plain one.
        GameObject* target = w.Create("Target", {-3, 4});
        before->SetTarget(target->transform());
        before->Attack();
        ASSERT_NE(Thrown(w), nullptr) << kind.name;
        EXPECT_EQ(Thrown(w)->projectileForce, plain) << kind.name;
    }
    TestWorld w;
    GameObject* target = w.Create("Target", {3, 4.5f});
    auto* holder = Caster<TargetChaserSpellLauncher>(w, {}, [](TargetChaserSpellLauncher& l) { l.potionProjectile.path = "Test/Ball"; });
    holder->Attack();
    EXPECT_EQ(LiveProjectiles(w), 0) << "no target yet: nothing leaves";
    holder->SetTarget(target->transform());
    auto* chaser = holder->GetComponent<TargetChaserSpellLauncher>();
    EXPECT_EQ(chaser->targetTransform.Get(), target->transform());
    holder->Attack();
    ASSERT_NE(Thrown(w), nullptr);
    // From the pivot (0, 0.5) to (3, 4.5): the unit vector (0.6, 0.8) times the default 12.
    EXPECT_NEAR(Thrown(w)->projectileForce.x, 7.2f, 1e-4f);
    EXPECT_NEAR(Thrown(w)->projectileForce.y, 9.6f, 1e-4f);
    // The chaser keeps the launch point it aimed from, which must match the pivot and not the
    // caster's own position.
    EXPECT_EQ(chaser->pivotPosition, holder->pivot->position());
    chaser->SetTargetTransform(nullptr);
    EXPECT_FALSE(chaser->targetTransform);
}

TEST(SpellHolder, AProjectileWhoseCasterDiedInFlightStillLandsAndHurts) {
    ScratchContent content;
    WriteProjectiles(content);
    TestWorld w;
    auto* hero = Block(w, "Player", {4, 0.5f})->AddComponent<CountingTarget>();
    auto* holder = Caster<PlayerChaserSpellLauncher>(w, {}, [](PlayerChaserSpellLauncher& l) {
        // Force 6 carries the weightless ball the 4 units to the hero in under 0.7 s. At the
        // default of 2 it would cover only 3 units in the 1.5 s stepped below.
        l.projectilePrefab.path = "Test/Ball";
        l.force = 6;
    });
    holder->Attack(Vector3{1, 0, 0});
    // The caster goes before a frame has run, so the whole flight and the hit happen without it.
    // The damage of 2 comes from the projectile's own template.
    w.world().Destroy(holder->gameObject());
    w.StepSeconds(1.5);
    EXPECT_EQ(hero->hits, 1);
    EXPECT_FLOAT_EQ(hero->taken, 2);
    EXPECT_EQ(LiveProjectiles(w), 0);
    EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
}

TEST(SpellHolder, ALauncherWhoseTemplateIsNoProjectileSaysSoAndLeavesNothing) {
    ScratchContent content;
    WriteProjectiles(content);
    TestWorld w;
    // This template has a name but no components, so there is nothing on it to launch. The
    // launcher must leave no stray object in the world and name the template's path in the log.
    auto* holder = Caster<SpiderWebLauncher>(w, {}, [](SpiderWebLauncher& l) { l.potionProjectile.path = "Test/NotAProjectile"; });
    holder->Attack();
    w.StepFrames(1);
    EXPECT_EQ(projectile_test::CountNamed(w, "NotAProjectile"), 0);
    EXPECT_TRUE(w.Log().Contains("\"Test/NotAProjectile\" is not a projectile")) << w.Log().Dump();
}
