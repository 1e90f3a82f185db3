/*
 * Puts trigger hit boxes from HitBox over tagged bodies and counts the hits their targets receive.
 * A contact with a listed tag hurts the target, if there is one, and switches the box's collider
 * off; about 0.2 s later it comes back on, which begins the contact anew and allows the next hit.
 * A separate active flag decides whether a contact may hurt at all. The tests therefore step an
 * exact number of frames, at 60 to the second, to land before or after a re-arm.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixtures.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "game/combat/DamageController.h"

using namespace engine;
using namespace game;
using namespace combat_test;
using testing_support::TestWorld;

TEST(DamageController, HurtsOnlyTheListedTags) {
    struct Case {
        std::vector<std::string> targetTags;  // empty: the declared default
        std::string tag;
        int hits;
    };
    const Case cases[] = {
        {{}, "Player", 1},
        {{}, "Enemy", 1},
        {{}, "Untagged", 0},
        {{}, "Ground", 0},
        {{"Breakable"}, "Enemy", 0},
        {{"Enemy", "Breakable"}, "Breakable", 1},
    };
    for (const Case& c : cases) {
        TestWorld w;
        DamageController* hitBox = HitBox(w, {0, 0});
        if (!c.targetTags.empty()) hitBox->targetTags = c.targetTags;
        auto* target = Body(w, c.tag, {0, 0})->AddComponent<CountingTarget>();
        // Two frames are far less than the 0.2 s re-arm, so a listed tag gives exactly one hit and
        // not a series.
        w.StepFrames(2);
        EXPECT_EQ(target->hits, c.hits) << c.tag;
        if (c.hits) {
            EXPECT_FLOAT_EQ(target->taken, 10) << "the declared default";
        }
    }
}

TEST(DamageController, AListedTagWithoutATargetStillReArmsAndATargetInsideIsHurtEveryFifthOfASecond) {
    TestWorld w;
    DamageController* hitBox = HitBox(w, {0, 0});
    Collider2D* collider = hitBox->collider2d.Get();
    ASSERT_NE(collider, nullptr);
    Body(w, "Enemy", {0, 0});  // no ICombatTarget on it
    w.StepFrames(1);
    EXPECT_FALSE(collider->enabled()) << "re-arming";
    // Frame 12 in all. The contact came in frame 1 and 0.2 s is 12 frames, so the collider is due
    // back in frame 13, which the next single step reaches.
    w.StepFrames(11);
    EXPECT_FALSE(collider->enabled());
    w.StepFrames(1);
    EXPECT_TRUE(collider->enabled()) << "0.2 s after the contact";

    // A target that rests inside (its body falls asleep): hit at once, then once per re-arm.
    TestWorld w2;
    DamageController* box2 = HitBox(w2, {0, 0});
    auto* target = Body(w2, "Player", {0, 0})->AddComponent<CountingTarget>();
    w2.StepSeconds(1);
    // Hits near 0, 0.2, 0.4, 0.6 and 0.8 s make five; the range leaves room for a re-arm that
    // takes a few frames longer.
    EXPECT_GE(target->hits, 4);
    EXPECT_LE(target->hits, 5);
    EXPECT_TRUE(box2->active);
}

TEST(DamageController, DesactiveBarsHitsEvenThoughTheReArmTurnsTheColliderBackOn) {
    TestWorld w;
    DamageController* hitBox = HitBox(w, {0, 0});
    GameObject* enemy = Body(w, "Enemy", {0, 0});
    enemy->GetComponent<Rigidbody2D>()->SetVelocity({0.05f, 0});  // drifting: it never sleeps
    auto* target = enemy->AddComponent<CountingTarget>();
    w.StepFrames(1);
    ASSERT_EQ(target->hits, 1);
    hitBox->Desactive();
    EXPECT_FALSE(hitBox->collider2d->enabled());
    // Just past the 0.2 s re-arm that the first hit started and Desactive did not cancel.
    w.StepSeconds(0.25);
    EXPECT_TRUE(hitBox->collider2d->enabled()) << "the re-arm enables it after Desactive";
    EXPECT_FALSE(hitBox->active);
    w.StepSeconds(1);
    // The enemy is still inside an enabled collider for this whole second, so it is the active
    // flag alone that holds the hits back.
    EXPECT_EQ(target->hits, 1);

    // Activate arms it for the duration only. The target stayed inside, so its contact,
    // begun again by the re-arm, goes on: it must come in afresh to be hit.
    enemy->transform()->SetPosition({5, 0, 0});
    // Lets the old contact end before the box is armed, so that the return below counts as a new
    // one.
    w.StepFrames(2);
    hitBox->Activate(0.5f);
    EXPECT_TRUE(hitBox->active);
    enemy->transform()->SetPosition({0, 0, 0});
    // Stops short of the 0.5 s duration; the 0.1 s step after it goes past the end, to 0.55 s.
    w.StepSeconds(0.45);
    EXPECT_GE(target->hits, 2);
    w.StepSeconds(0.1);
    EXPECT_FALSE(hitBox->active);
    EXPECT_FALSE(hitBox->collider2d->enabled());
    int hits = target->hits;
    w.StepSeconds(1);
    EXPECT_EQ(target->hits, hits);
}

TEST(DamageController, PlaysItsHitSoundOnlyWhenTheTargetSaysTheHitCounted) {
    for (bool counted : {true, false}) {
        // Set again in each pass, so that the sound counted in the first does not carry over into
        // the second, which expects none.
        Audio::SetBackend(nullptr);
        TestWorld w;
        DamageController* hitBox = HitBox(w, {0, 0});
        hitBox->damageSfx.path = "Sounds/hit.wav";
        auto* target = Body(w, "Enemy", {0, 0})->AddComponent<CountingTarget>();
        target->answer = counted;
        w.StepFrames(2);
        // The damage is delivered in both passes; the target's answer afterwards decides just the
        // sound.
        ASSERT_EQ(target->hits, 1);
        EXPECT_EQ(TimesPlayed("Sounds/hit.wav"), counted ? 1 : 0);
    }
}

TEST(DamageController, PlaysItsAwakeSoundOnceWhenMade) {
    Audio::SetBackend(nullptr);
    TestWorld w;
    {
        // Fields set before it wakes, as content sets them.
        World::ConstructionScope scope(w.world());
        w.Create("Spell")->AddComponent<DamageController>()->awakeSfx.path = "Sounds/cast.wav";
    }
    // The box woke when the scope closed; these frames would show a sound that repeats.
    w.StepFrames(3);
    EXPECT_EQ(TimesPlayed("Sounds/cast.wav"), 1);
}

TEST(DamageController, AHitBoxDestroyedInItsOwnContactCallbackHurtsOnceAndLeavesCleanly) {
    TestWorld w;
    DamageController* hitBox = HitBox(w, {0, 0});
    // Held as a Ref because the box goes during the test: the callback and the later check both
    // ask it rather than the plain pointer.
    Ref<GameObject> box = hitBox->gameObject();
    auto* first = Body(w, "Enemy", {0, 0})->AddComponent<CountingTarget>();
    auto* second = Body(w, "Enemy", {0.5f, 0})->AddComponent<CountingTarget>();
    // The first target's hit bursts the hit box, as a spell does on its first victim.
    first->onHit = [&] { w.world().Destroy(box.Get()); };
    w.StepFrames(1);
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
    // Time for several re-arms, so a timer that outlived the box would show up as more hits or as
    // an error.
    w.StepSeconds(1);
    EXPECT_FALSE(box.Get());
    EXPECT_EQ(first->hits, 1);
    // Either zero or one is accepted, as the test does not rely on which of the two contacts is
    // handled first.
    EXPECT_LE(second->hits, 1) << "nothing after it went";
    EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();

    // A target that destroys itself on the hit.
    TestWorld w2;
    HitBox(w2, {0, 0});
    GameObject* victim = Body(w2, "Enemy", {0, 0});
    auto* target = victim->AddComponent<CountingTarget>();
    // From here on the target may be gone, so the test reads the log and not its counters.
    target->onHit = [&] { w2.world().Destroy(victim); };
    w2.StepSeconds(1);
    EXPECT_EQ(w2.Log().CountErrors(), 0u) << w2.Log().Dump();
}
