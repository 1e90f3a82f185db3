/*
 * Throws the book power-up and follows it in simulated time from launch to disappearance. Two
 * tests go through the hero's power-up holder, which counts the uses, while the last calls the
 * power-up directly in a world without a hero. The book moves relative to its parent, the pivot,
 * and showing or hiding the pivot shows or hides the book. Each test steps the world past the
 * flight and then past the blink, so the waits depend on the template's radius and speed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/wizard/BookController.h"
#include "game/player/HeroFixture.h"
#include "game/powerups/BookPowerUp.h"
#include "game/powerups/PowerUpHolderController.h"

using namespace engine;
using namespace game;
using hero_test::HeroInPlay;
using hero_test::TimesPlayed;

namespace {

constexpr const char* BookTemplate = "PowerUps/BookPowerUp";

// The hero holding the book power-up with a number of uses.
struct Armed {
    // Declared first so that the world exists before the holder and book are looked up, and
    // outlives both on destruction.
    HeroInPlay f;
    PowerUpHolderController* holder = nullptr;
    Ref<BookController> book;
    explicit Armed(int uses) {
        holder = f.hero->powerUpHolder.Get();
        EXPECT_NE(holder, nullptr);
        holder->ChangePowerUp(TemplateRef{BookTemplate}, nullptr);
        holder->SetPowerUpAmount(uses);
        auto* power = dynamic_cast<BookPowerUp*>(holder->powerUpGameObject.Get());
        EXPECT_NE(power, nullptr) << f.w.Log().Dump();
        // Kept as a Ref because the holder may drop the power-up while the book lives on; it tests
        // false once the book is removed.
        if (power) book = power->book;
    }
    // Null once the book is gone, so check the book before using the result.
    GameObject* Pivot() { return book ? book->transform()->parent()->gameObject() : nullptr; }
    // Measured from the pivot, so the hero's own movement does not count; needs a living book.
    float Radius() {
        return Vector2::Distance(Vector2(book->transform()->position()), Vector2(book->transform()->parent()->position()));
    }
};

}  // namespace

// Thrown, it flies out for maxRadius / speed seconds, blinks at the radius for four more and
// only then reports done; a use in between is refused and not counted.
TEST(SpinningBook, IsDoneOnlyOnceItsBlinkEndsAndAUseWhileItSpinsIsRefused) {
    Armed a(3);
    ASSERT_TRUE(a.book);
    EXPECT_TRUE(a.book->GetFinishTask());
    EXPECT_FALSE(a.Pivot()->activeSelf()) << "hidden until thrown";
    a.holder->Attack();
    EXPECT_EQ(a.holder->powerUpAmount(), 2);
    EXPECT_TRUE(a.Pivot()->activeSelf());
    EXPECT_FALSE(a.book->GetFinishTask());
    EXPECT_EQ(TimesPlayed("Sounds/book_throw.wav"), 1);

    const float flight = a.book->maxRadius / a.book->speed;
    a.f.w.StepSeconds(flight * 0.5);
    EXPECT_NEAR(a.Radius(), a.book->maxRadius * 0.5f, 0.1f) << "moving out";
    Vector3 hero = a.f.hero->transform()->position();
    EXPECT_NEAR(a.book->transform()->parent()->position().x, hero.x + a.book->pivotOffset.x, 1e-3f) << "round the hero";
    a.holder->Attack();
    EXPECT_EQ(a.holder->powerUpAmount(), 2) << "refused while it flies";
    EXPECT_EQ(TimesPlayed("Sounds/book_throw.wav"), 1);

    // The extra 0.1 s absorbs frame rounding. With the 3.8 s loop below, that makes 3.9 s at the
    // radius, just short of the four-second blink.
    a.f.w.StepSeconds(flight * 0.5 + 0.1);
    EXPECT_TRUE(a.book->reachedMaxRadius);
    // Keeps the strongest flash seen, since a blink may be dark on any single frame.
    float flash = 0;
    for (int i = 0; i < 60 * 3.8; ++i) {
        a.f.w.StepFrames(1);
        flash = std::max(flash, a.book->damageFeedbackEffect->renderer->flashAmount);
        ASSERT_FALSE(a.book->GetFinishTask()) << "done before its blink was over, frame " << i;
    }
    EXPECT_GT(flash, 0.3f) << "blinks before it vanishes";
    EXPECT_NEAR(a.Radius(), a.book->maxRadius, 0.05f) << "stays at its radius while blinking";
    a.holder->Attack();
    EXPECT_EQ(a.holder->powerUpAmount(), 2) << "still refused while it blinks";

    // Now 0.1 + 3.8 + 0.3 = 4.2 s at the radius, past the end of the blink.
    a.f.w.StepSeconds(0.3);
    EXPECT_TRUE(a.book->GetFinishTask());
    EXPECT_FALSE(a.Pivot()->activeSelf()) << "vanished";
    a.holder->Attack();
    EXPECT_EQ(a.holder->powerUpAmount(), 1) << "thrown again";
    EXPECT_TRUE(a.Pivot()->activeSelf());
    EXPECT_LT(a.Radius(), 0.1f) << "from the hero again";
}

// The last use empties the holder, which lets go of the power-up; the book thrown with it
// still runs its whole course and is removed only then.
TEST(SpinningBook, TheLastThrowStillRunsItsWholeCourse) {
    Armed a(1);
    ASSERT_TRUE(a.book);
    a.holder->Attack();
    EXPECT_FALSE(a.holder->HasPowerUp());
    // The course is the flight plus four seconds, so checking at 5 s and again at 5.6 s brackets
    // its end only for a flight of about 1 to 1.6 s.
    a.f.w.StepSeconds(5);
    ASSERT_TRUE(a.book) << "cut short when its power-up went";
    EXPECT_TRUE(a.Pivot()->activeInHierarchy());
    a.f.w.StepSeconds(0.6);
    EXPECT_FALSE(a.book) << "removed once its course was over";
}

// Without a hero the pivot stays where it was made and the book still flies and vanishes.
TEST(SpinningBook, ThrownWithNoHeroItStaysPutAndStillRunsItsCourse) {
    testing_support::TestWorld w;
    Audio::SetBackend(nullptr);
    GameObject* go = w.Instantiate(BookTemplate, {3, 2, 0});
    ASSERT_NE(go, nullptr) << w.Log().Dump();
    auto* power = go->GetComponent<BookPowerUp>();
    ASSERT_TRUE(power && power->book);
    BookController* book = power->book.Get();
    Transform* pivot = book->transform()->parent();
    // With no holder to refuse a throw, the power-up's own readiness is checked before, during and
    // after the course.
    ASSERT_TRUE(power->CanAttack());
    power->Attack({1, 0});
    EXPECT_FALSE(power->CanAttack());
    w.StepSeconds(2);
    EXPECT_NEAR(pivot->position().x, 3, 1e-4f);
    EXPECT_NEAR(pivot->position().y, 2, 1e-4f);
    EXPECT_TRUE(book->reachedMaxRadius);
    w.StepSeconds(3.4);
    EXPECT_TRUE(power->CanAttack());
    EXPECT_FALSE(pivot->gameObject()->activeSelf());
}
