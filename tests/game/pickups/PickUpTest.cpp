/*
 * Drives heart and gem pick-ups through falling, landing and being touched, and checks what the
 * hero gains from them. A test builds its own HeroInPlay, which starts with the hero on the test
 * floor, then moves bodies by hand and steps time so that overlaps happen at chosen moments.
 * Results are read from public fields, the log, the played sounds and the objects left in the
 * world. Pick-ups are mostly held in Ref handles, which turn false when the object is gone, so a
 * taken one shows as an empty handle.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiText.h"
#include "game/pickups/CollectablePickUp.h"
#include "game/pickups/FloatingTextController.h"
#include "game/pickups/HeartPickUp.h"
#include "game/player/HeroFixture.h"

using namespace engine;
using namespace game;
using hero_test::HeroInPlay;

namespace {

// A heart dropped onto the hero from above: it falls through the hero and lands at its feet.
HeartPickUp* DropHeartOnHero(HeroInPlay& f) {
    GameObject* go = f.w.Instantiate("Collectables/Heart", f.hero->transform()->position() + Vector3{0, 2.5f, 0});
    EXPECT_NE(go, nullptr) << f.w.Log().Dump();
    // A failed spawn is reported above and comes back as null, which the caller has to check
    // before use.
    return go ? go->GetComponent<HeartPickUp>() : nullptr;
}

}  // namespace

TEST(PickUps, AHeartTouchedWhileFallingIsNotTakenAndOneTouchTakesItOnceItHasLanded) {
    HeroInPlay f;
    f.hero->health = 15;
    Ref<HeartPickUp> heart = DropHeartOnHero(f);
    ASSERT_TRUE(heart);
    // It falls into the hero's head: locked, not taken. The hero then steps away.
    for (int i = 0; i < 60 && heart->powerUpCanBeTaken; ++i) f.w.StepFrames(1);
    // The loop above ends at the first frame that shows the lock or after 60 frames; this tells
    // the two apart.
    ASSERT_FALSE(heart->powerUpCanBeTaken) << "touched while falling";
    // The overlap goes on for a few frames, so a lock that merely delayed the taking would show
    // here.
    f.w.StepFrames(3);
    ASSERT_TRUE(heart);
    EXPECT_FALSE(heart->powerUpWasTaken);
    // Three units aside is enough to end the touch, so the heart can finish its fall alone.
    f.hero->UpdatePosition(f.position() + Vector2{-3, 0});
    f.w.StepSeconds(1);
    ASSERT_TRUE(heart);
    EXPECT_FLOAT_EQ(f.hero->health, 15);
    EXPECT_FLOAT_EQ(heart->destroyDelay, 0) << "landed";
    EXPECT_TRUE(heart->rigidbody2D.Get()->isKinematic());
    EXPECT_NEAR(heart->transform()->position().y, -1, 0.12f) << "on the floor";
    // Back: the first touch after the landing takes it, at once.
    f.hero->UpdatePosition(f.position() + Vector2{3, 0});
    f.w.StepFrames(3);
    EXPECT_FALSE(heart) << f.w.Log().Dump();
    // The heart is worth two points: 15 + 2 = 17, below the cap of twenty.
    EXPECT_FLOAT_EQ(f.hero->health, 17);
    EXPECT_EQ(hero_test::TimesPlayed("Sounds/heal.wav"), 1);
}

TEST(PickUps, HealingIsClampedAtTwentyAndLogged) {
    struct Case {
        float health;
        int points;
        float expected;
    };
    // 19 + 2 and 15 + 10 overshoot and are cut to 20, 20 + 2 stays where it is, and 4 + 2 = 6
    // passes untouched. The log names the points offered, not those gained, so the first case
    // still logs 2.
    for (Case c : {Case{19, 2, 20}, Case{20, 2, 20}, Case{15, 10, 20}, Case{4, 2, 6}}) {
        HeroInPlay f;
        f.hero->health = c.health;
        f.hero->ReceiveHealth(c.points);
        EXPECT_FLOAT_EQ(f.hero->health, c.expected) << c.health << " + " << c.points;
        EXPECT_TRUE(f.w.Log().Contains("healthPoints" + std::to_string(c.points)));
    }
}

TEST(PickUps, AnotherTagLocksAFallingPickUpAndNeverTakesIt) {
    HeroInPlay f;
    // Nine units away from the heart, so the hero cannot be what touches it.
    f.hero->UpdatePosition({-6, -1});
    GameObject* go = f.w.Instantiate("Collectables/Heart", {3, 1.5f, 0});
    ASSERT_NE(go, nullptr);
    Ref<HeartPickUp> heart = go->GetComponent<HeartPickUp>();
    // A box tagged Enemy in its way, half a unit down.
    GameObject* box = f.w.Create("Enemy", {3, 0.8f, 0});
    box->tag = "Enemy";
    // Without gravity the box hangs in the heart's path instead of falling along with it.
    box->AddComponent<Rigidbody2D>()->gravityScale = 0;
    auto* c = box->AddComponent<BoxCollider2D>();
    c->isTrigger = true;
    bool locked = false;
    for (int i = 0; i < 30 && heart; ++i) {
        f.w.StepFrames(1);
        // Latched, because one locked frame is enough and the flag may be back by the end of the
        // loop. The handle is tested first so that a vanished heart is not read.
        locked = locked || (heart && !heart->powerUpCanBeTaken);
    }
    EXPECT_TRUE(locked);
    f.w.StepSeconds(1);
    ASSERT_TRUE(heart);
    EXPECT_FALSE(heart->powerUpWasTaken);
}

TEST(PickUps, AGemIsWorthAThousandPointsPerPlaceOfItsSpriteAndRisesItsNumberWhenTaken) {
    std::set<int> seen;
    // The gem's worth varies with the world's seed, so each pass builds a fresh world; twelve
    // seeds have to turn up all three values.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        HeroInPlay f(seed);
        GameObject* go = f.w.Instantiate("Collectables/Gem", {3, -0.7f, 0});
        ASSERT_NE(go, nullptr) << f.w.Log().Dump();
        auto* gem = go->GetComponent<CollectablePickUp>();
        // Read before the touch, since the gem goes when it is taken.
        int points = gem->scorePoints;
        seen.insert(points);
        std::string sprite = go->GetComponentInChildren<SpriteRenderer>()->sprite.path;
        // The picture index counts from zero: 1000 points is gem_0 and 3000 is gem_2.
        EXPECT_EQ(sprite, "Sprites/pickups.png#gem_" + std::to_string(points / 1000 - 1));
        f.w.StepSeconds(0.5);  // lands
        f.hero->UpdatePosition({3, -1});
        f.w.StepFrames(5);
        EXPECT_EQ(f.hero->scorePoints, points);
        auto texts = f.w.world().FindObjectsOfType<FloatingTextController>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->floatingText.Get()->DisplayedText(), std::to_string(points));
        float y0 = texts[0]->transform()->position().y;
        f.w.StepSeconds(0.5);
        // Asserted before texts[0] is used again, because that list was gathered half a second
        // earlier.
        ASSERT_EQ(f.w.world().FindObjectsOfType<FloatingTextController>().size(), 1u);
        EXPECT_GT(texts[0]->transform()->position().y, y0 + 0.4f) << "it rises";
        f.w.StepSeconds(1);
        EXPECT_TRUE(f.w.world().FindObjectsOfType<FloatingTextController>().empty()) << "and goes";
    }
    EXPECT_EQ(seen, (std::set<int>{1000, 2000, 3000}));
}

TEST(PickUps, AGemTakenByWhatKeepsNoScoreGivesNothingAndStillGoes) {
    HeroInPlay f;
    f.hero->UpdatePosition({-6, -1});
    GameObject* go = f.w.Instantiate("Collectables/Gem", {3, -0.7f, 0});
    Ref<CollectablePickUp> gem = go->GetComponent<CollectablePickUp>();
    f.w.StepSeconds(0.5);
    GameObject* other = f.w.Create("NotAHero", {3, -0.5f, 0});
    // The tag alone makes this body a taker; it has no PlayerController to receive the score.
    other->tag = "Player";
    other->AddComponent<Rigidbody2D>()->gravityScale = 0;
    other->AddComponent<BoxCollider2D>()->isTrigger = true;
    f.w.StepFrames(5);
    EXPECT_FALSE(gem);
    EXPECT_TRUE(f.w.world().FindObjectsOfType<FloatingTextController>().empty());
    // The real hero, standing far off, must not be credited in its place.
    EXPECT_EQ(f.hero->scorePoints, 0);
}
