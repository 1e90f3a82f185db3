/*
 * Plays the hero through blows, hit boxes, spikes, a rolling ball and its own debug weapon, and
 * checks health, recovery, sound and flashing. A HeroInPlay fixture loads the test floor, puts the
 * game in play and lets half a second pass, so a test starts from a hero at 20 health who is not
 * recovering. From there a test either calls TakeDamage directly or places an object and steps the
 * world until contact does it. A counted hit opens a recovery of about 0.8 s in which further hits
 * are ignored, and many of the step lengths below are chosen around that span.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CombatFixtures.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/BreakableController.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

using namespace engine;
using namespace game;
using namespace combat_test;
using testing_support::TestWorld;

namespace {

// The hero standing on the test floor, in play.
struct HeroInPlay {
    TestWorld w;
    // Points into the scene held by w, so it must not be used once the fixture is gone.
    PlayerController* hero = nullptr;
    // The checks in here are EXPECT_ because the ASSERT_ macros return from the function, which a
    // constructor does not allow.
    HeroInPlay() {
        Audio::SetBackend(nullptr);
        EXPECT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
        hero = PlayerController::instance();
        EXPECT_NE(hero, nullptr);
        GameManager::instance()->gameState = GameState::InGame;
        // Steps with the state already InGame, so the hero has settled and recorded its ground
        // position before a test reads lastPositionOnGround.
        w.StepSeconds(0.5);
        EXPECT_FALSE(hero->isGod);
    }
    SpriteRenderer* sprite() { return hero->GetComponentInChildren<SpriteRenderer>(); }
    Vector2 position() {
        Vector3 p = hero->transform()->position();
        return {p.x, p.y};
    }
};

}  // namespace

TEST(PlayerDamage, HealthStaysWithinZeroToTwenty) {
    struct Case {
        float health, damage, expected;
    };
    // 3 - 5 would be -2 and stops at 0; 19 - (-5) would be 24 and stops at 20; 20 - 20 lands
    // exactly on the lower bound. Each case builds its own hero, since a recovering one would
    // ignore the next blow.
    for (Case c : {Case{3, 5, 0}, Case{10, 4, 6}, Case{19, -5, 20}, Case{20, 20, 0}}) {
        HeroInPlay f;
        f.hero->health = c.health;
        f.hero->TakeDamage(c.damage);
        EXPECT_FLOAT_EQ(f.hero->health, c.expected) << c.health << " - " << c.damage;
    }
}

// Follows one recovery along the clock: hit at 0 s, a second blow ignored at 0.5 s, still
// recovering at 0.75 s, free again at 0.85 s. The counted blows take 20 to 17 and then to 14.
// Reading DamageWasTaken clears it, so a second read without a new hit answers false.
TEST(PlayerDamage, DamageWasTakenAnswersTrueOnceAfterAHitAndNothingCountsWhileRecovering) {
    HeroInPlay f;
    f.hero->TakeDamage(3);
    EXPECT_TRUE(f.hero->DamageWasTaken());
    EXPECT_FALSE(f.hero->DamageWasTaken());
    EXPECT_TRUE(f.hero->playerIsRecovering);
    f.w.StepSeconds(0.5);
    f.hero->TakeDamage(3);
    EXPECT_FLOAT_EQ(f.hero->health, 17) << "ignored while recovering";
    EXPECT_FALSE(f.hero->DamageWasTaken());
    f.w.StepSeconds(0.25);
    EXPECT_TRUE(f.hero->playerIsRecovering) << "0.75 s after the hit";
    f.w.StepSeconds(0.1);
    EXPECT_FALSE(f.hero->playerIsRecovering);
    f.hero->TakeDamage(3);
    EXPECT_FLOAT_EQ(f.hero->health, 14);
    EXPECT_TRUE(f.hero->DamageWasTaken());
}

TEST(PlayerDamage, IsIgnoredOutsidePlayAndInGodMode) {
    struct Case {
        const char* what;
        GameState state;
        bool god;
    };
    for (Case c : {Case{"loading", GameState::Loading, false}, Case{"game over", GameState::GameOver, false},
                   Case{"god", GameState::InGame, true}}) {
        // The state and god flag are set after construction, because the fixture itself switches
        // to InGame and expects god mode to be off.
        HeroInPlay f;
        GameManager::instance()->gameState = c.state;
        f.hero->isGod = c.god;
        f.hero->TakeDamage(5);
        EXPECT_FLOAT_EQ(f.hero->health, 20) << c.what;
        EXPECT_FALSE(f.hero->DamageWasTaken()) << c.what;
        EXPECT_FALSE(f.hero->playerIsRecovering) << c.what;
    }
}

TEST(PlayerDamage, AHitBoxTheHeroStaysInHurtsAndSoundsOnlyOutsideTheRecovery) {
    HeroInPlay f;
    // Centred one unit above the hero's position, the 2 x 2 box overlaps the hero from the start
    // and keeps doing so while it stands still.
    DamageController* hitBox = HitBox(f.w, f.hero->transform()->position() + Vector3{0, 1, 0});
    hitBox->damagePoints = 2;
    hitBox->damageSfx.path = "Sounds/hit.wav";
    // Touched about every 0.2 s for a second; only the first touch and the one after the
    // 0.8 s recovery count.
    f.w.StepSeconds(1);
    // Two counted touches of 2 take 20 to 16. A third would need a second full recovery, past 1.6
    // s. The sound count matches the hits, so an ignored touch must stay silent too.
    EXPECT_FLOAT_EQ(f.hero->health, 16);
    EXPECT_EQ(TimesPlayed("Sounds/hit.wav"), 2);
}

TEST(PlayerDamage, TheHeroBlinksWhiteWhileItCannotBeHurt) {
    HeroInPlay f;
    f.hero->TakeDamage(1);
    SpriteRenderer* sprite = f.sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->flashColor, Color::white());
    // Both start at the opposite end of the range, so the first sample already replaces them.
    float brightest = 0, darkest = 1;
    // 46 frames at 60 a second are about 0.77 s, just inside the recovery, so the flash samples
    // all come from the blinking and none from after it. The four further frames make 50, about
    // 0.83 s.
    for (int i = 0; i < 46; ++i) {
        f.w.StepFrames(1);
        brightest = std::max(brightest, sprite->flashAmount);
        darkest = std::min(darkest, sprite->flashAmount);
    }
    EXPECT_GT(brightest, 0.5f);
    EXPECT_FLOAT_EQ(darkest, 0) << "it blinks, not a steady glow";
    f.w.StepFrames(4);  // past 0.8 s
    EXPECT_FALSE(f.hero->playerIsRecovering);
    EXPECT_FLOAT_EQ(sprite->flashAmount, 0);
    // Another half second shows that the blink does not start again once the recovery is over.
    f.w.StepFrames(30);
    EXPECT_FLOAT_EQ(sprite->flashAmount, 0);
}

TEST(PlayerDamage, SpikesHurtByTwoAndPutAnAirborneHeroBackOnItsLastGround) {
    // God mode spares the health but not the trip back: both runs must end at the ground position.
    for (bool god : {false, true}) {
        HeroInPlay f;
        f.hero->isGod = god;
        // Copied before the hero is moved. The check that it matches where the hero stands gives
        // the later comparison its meaning: coming back to this x from -5 can only be the spikes'
        // doing.
        Vector2 ground = f.hero->lastPositionOnGround;
        ASSERT_NEAR(ground.x, f.position().x, 0.01f);
        // Dropped onto a strip of spikes a few units away.
        GameObject* spikes = f.w.Instantiate("Hazards/SpikeStrip", {-5, -1, 0});
        ASSERT_NE(spikes, nullptr) << f.w.Log().Dump();
        f.hero->UpdatePosition({-5, 1});
        f.w.StepSeconds(1);
        EXPECT_FLOAT_EQ(f.hero->health, god ? 20 : 18) << "god " << god;
        EXPECT_NEAR(f.position().x, ground.x, 0.05f) << "god " << god;
    }
}

TEST(PlayerDamage, TheSpikedBallHurtsTheHeroAsItRollsThrough) {
    HeroInPlay f;
    // It rolls 4 units to the right from 3 units left of the hero, and back.
    GameObject* ball = f.w.Instantiate("Hazards/SpikedBall", f.hero->transform()->position() + Vector3{-3, 0.5f, 0});
    ASSERT_NE(ball, nullptr) << f.w.Log().Dump();
    // Long enough for the ball to reach the hero, short enough that the recovery from that contact
    // is still running. One hit of 3 gives 17, and the single sound shows the rest of the overlap
    // did not count.
    f.w.StepSeconds(1.4);
    EXPECT_FLOAT_EQ(f.hero->health, 17);
    EXPECT_TRUE(f.hero->playerIsRecovering);
    EXPECT_EQ(TimesPlayed("Sounds/hit.wav"), 1);
    EXPECT_EQ(f.w.Log().CountErrors(), 0u) << f.w.Log().Dump();
}

// C is a debug key: a player's C does nothing until the run binds the debug keys (--debug).
TEST(PlayerDamage, TheTestWeaponsKeyIsADebugKey) {
    HeroInPlay f;
    GameObject* crate = f.w.Instantiate("Breakables/Crate", f.hero->transform()->position() + Vector3{1.1f, 0, 0});
    ASSERT_NE(crate, nullptr) << f.w.Log().Dump();
    auto* breakable = crate->GetComponent<BreakableController>();
    float health = breakable->health;
    // Holds the key for one frame, then waits half a second so that a swing has ended before
    // health is read. Both presses are identical, which leaves the binding between them as the
    // only difference.
    auto pressC = [&] {
        f.w.Input().KeyEvent("C", true);
        f.w.StepFrames(1);
        f.w.Input().KeyEvent("C", false);
        f.w.StepSeconds(0.5);
    };
    pressC();
    EXPECT_FLOAT_EQ(breakable->health, health) << "no debug keys: C swings nothing";
    PlayerController::BindDebugKeys(f.w.Input().bindings());
    pressC();
    EXPECT_FLOAT_EQ(breakable->health, health - 1);
}

TEST(PlayerDamage, TheDebugWeaponBreaksACrateInTwoHits) {
    HeroInPlay f;
    Vector3 at = f.hero->transform()->position() + Vector3{1.1f, 0, 0};
    GameObject* crate = f.w.Instantiate("Breakables/Crate", at);
    ASSERT_NE(crate, nullptr) << f.w.Log().Dump();
    // The crate is destroyed during the test. The Ref then answers null, whereas the raw
    // breakable, sprite and spriteTransform pointers must not be touched after that last wait.
    Ref<GameObject> crateRef = crate;
    auto* breakable = crate->GetComponent<BreakableController>();
    auto* sprite = crate->GetComponentInChildren<SpriteRenderer>();
    // The shake moves the sprite's child transform, so it is read in local space, where rest is 0,
    // wherever the crate stands.
    Transform* spriteTransform = sprite->transform();

    // Taps the button itself rather than a key, so this test needs no BindDebugKeys.
    f.w.Input().ScriptTap(PlayerController::DebugAttackButton);
    f.w.StepFrames(3);
    // A swing costs 1, so a crate that starts at 2 is left with 1 here and breaks on the second
    // tap.
    EXPECT_FLOAT_EQ(breakable->health, 1);
    EXPECT_GT(sprite->flashAmount, 0) << "flashes";
    EXPECT_NE(spriteTransform->localPosition().x, 0) << "shakes";
    f.w.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(sprite->flashAmount, 0);
    EXPECT_FLOAT_EQ(spriteTransform->localPosition().x, 0);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);

    f.w.Input().ScriptTap(PlayerController::DebugAttackButton);
    f.w.StepFrames(3);
    // Broken comes first and removal later: three frames after the tap the object is still there
    // to be read, and 0.3 s later it is gone.
    EXPECT_TRUE(breakable->broken);
    f.w.StepSeconds(0.3);
    EXPECT_FALSE(crateRef.Get()) << "gone after its last shake";
    EXPECT_EQ(f.w.Log().CountErrors(), 0u) << f.w.Log().Dump();
}
