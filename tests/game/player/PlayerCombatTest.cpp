/*
 * Plays the hero through sub-weapon use, hits and death, and checks the timing and the side
 * effects of each. Tests script input or call TakeDamage directly, step the world, then read the
 * hero's flags, the animation, the sounds played and the saved number of deaths. A counting weapon
 * put into the holder shows exactly when a use happens, while listener and HUD doubles record the
 * messages they get in order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HeroFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerDeadBody.h"
#include "game/powerups/PowerUpHolderController.h"
#include "game/ui/GameOverScreen.h"

using namespace engine;
using namespace game;
using hero_test::HeroInPlay;
using hero_test::Listener;
using hero_test::TimesPlayed;

namespace {

// A sub-weapon in the hero's hand that counts its uses.
class CountingPowerUp : public PowerUpGameObject {
public:
    int uses = 0;
    void Attack(Vector2) override { ++uses; }
    bool CanAttack() override { return true; }
};

// Arms the hero without a pick-up: the weapon is parented to the hand, made the holder's current
// object, and then given its amount. The world owns the object, so the returned pointer is good
// for as long as the weapon exists there.
CountingPowerUp* Arm(HeroInPlay& f, int amount) {
    PowerUpHolderController* holder = f.hero->powerUpHolder.Get();
    GameObject* go = f.w.Create("Counting");
    go->transform()->SetParent(holder->handTransform.Get(), false);
    auto* p = go->AddComponent<CountingPowerUp>();
    holder->powerUpGameObject = p;
    holder->SetPowerUpAmount(amount);
    return p;
}

}  // namespace

// The checks fall at about 0.03, 0.33, 0.83 and 1.23 seconds after the press. The use comes
// between the first two, and the hold of one second ends between the last two.
TEST(PlayerPowerUp, APressThrowsOnTheUseAnimationsEventAndHoldsTheHeroForASecond) {
    HeroInPlay f;
    CountingPowerUp* p = Arm(f, 3);
    f.w.Input().ScriptTap("Attack");
    f.w.StepFrames(2);
    EXPECT_TRUE(f.hero->playerIsUsingPowerUp);
    EXPECT_FALSE(f.hero->canMove);
    EXPECT_EQ(f.hero->animatorController.Get()->currentAnimation, AnimationId::StandAttack);
    EXPECT_EQ(p->uses, 0) << "the potion leaves the hand on the release frame, not on the press";
    f.w.StepSeconds(0.3);
    EXPECT_EQ(p->uses, 1);
    EXPECT_EQ(f.hero->powerUpHolder.Get()->powerUpAmount(), 2);
    // Walking is barred until the second is up, and a second press does nothing meanwhile.
    Vector2 at = f.position();
    f.w.Input().ScriptAxis("Horizontal", 1);
    f.w.Input().ScriptTap("Attack");
    f.w.StepSeconds(0.5);
    EXPECT_NEAR(f.position().x, at.x, 0.01f);
    EXPECT_EQ(p->uses, 1);
    // The axis is still held at 1 from before, so the hero starts to walk as soon as the hold
    // ends, with no new input.
    f.w.StepSeconds(0.4);
    EXPECT_FALSE(f.hero->playerIsUsingPowerUp);
    EXPECT_GT(f.position().x, at.x + 0.1f) << "walks again";
}

TEST(PlayerPowerUp, AnEmptyHandShowsTheEmptyUseAndSoundsEmpty) {
    HeroInPlay f;
    // Arm is not called here, so the hand is empty when the press comes.
    f.w.Input().ScriptTap("Attack");
    f.w.StepFrames(2);
    EXPECT_EQ(f.hero->animatorController.Get()->currentAnimation, AnimationId::StandAttackEmpty);
    f.w.StepSeconds(0.5);
    EXPECT_EQ(TimesPlayed("Sounds/empty.wav"), 1);
    EXPECT_EQ(TimesPlayed("Sounds/cry.wav"), 0) << "no shout without a weapon";
}

TEST(PlayerPowerUp, NoUseInTheAir) {
    HeroInPlay f;
    CountingPowerUp* p = Arm(f, 3);
    f.w.Input().ScriptTap("Jump");
    // Six frames are 0.1 s, so the hero is off the ground when Attack is pressed. The half second
    // that follows gives a delayed use time to show up.
    f.w.StepFrames(6);
    f.w.Input().ScriptTap("Attack");
    f.w.StepSeconds(0.5);
    EXPECT_EQ(p->uses, 0);
    EXPECT_FALSE(f.hero->playerIsUsingPowerUp);
}

// Both facings are run because the push is derived from the facing: TakeDamage gets an amount and
// no direction.
TEST(PlayerDamage, AHitKnocksTheHeroBackAndUpAwayFromItsFacingOutOfControlForAFifthOfASecond) {
    for (bool lookingRight : {true, false}) {
        HeroInPlay f;
        // An axis of 0.01 is enough to turn the hero and hardly moves it. The axis then goes back
        // to zero, and the facing stays with the last input that was not zero.
        f.w.Input().ScriptAxis("Horizontal", lookingRight ? 0.01f : -0.01f);
        f.w.StepFrames(2);
        f.w.Input().ScriptAxis("Horizontal", 0);
        f.w.StepFrames(2);
        Vector2 at = f.position();
        f.hero->TakeDamage(3);
        EXPECT_FALSE(f.hero->isControlable);
        EXPECT_EQ(f.hero->animatorController.Get()->currentAnimation, AnimationId::Hurt);
        f.w.StepFrames(3);
        EXPECT_GT(f.velocity().y, 1) << "up";
        // Multiplying by the sign of the facing folds both cases into one check: looking right,
        // the speed must be below -4; looking left, above 4.
        EXPECT_LT(f.velocity().x * (lookingRight ? 1 : -1), -4) << "back from the facing";
        // Now 0.25 s after the hit, control is back but the recovery still runs. One more second
        // ends that as well, so the two states have separate lengths.
        f.w.StepSeconds(0.2);
        EXPECT_TRUE(f.hero->isControlable);
        EXPECT_TRUE(f.hero->playerIsRecovering);
        f.w.StepSeconds(1);
        EXPECT_GT((f.position().x - at.x) * (lookingRight ? -1 : 1), 0.5f) << "pushed away";
        EXPECT_FALSE(f.hero->playerIsRecovering);
    }
}

TEST(PlayerDeath, AtZeroTheHeroLeavesABodyTellsEveryListenerAndCallsTheGameOverOnce) {
    HeroInPlay f;
    auto* a = f.w.Create("A")->AddComponent<Listener>();
    auto* b = f.w.Create("B")->AddComponent<Listener>();
    // The hit is larger than the health left: 3 - 5 must stop at 0 and not go to -2.
    f.hero->health = 3;
    f.hero->TakeDamage(5);
    EXPECT_FLOAT_EQ(f.hero->health, 0);
    EXPECT_TRUE(f.hero->playerIsDead);
    EXPECT_FALSE(f.hero->playerIsRecovering);
    // The listeners are told inside TakeDamage, before a single frame is stepped. The body and the
    // screen are looked for one frame later.
    EXPECT_EQ(a->heard, std::vector<std::string>{"dead"});
    EXPECT_EQ(b->heard, std::vector<std::string>{"dead"});
    EXPECT_EQ(GameManager::instance()->GetGameState(), GameState::GameOver);
    EXPECT_FLOAT_EQ(f.hero->GetComponentInChildren<SpriteRenderer>()->color.a, 0) << "hidden";
    f.w.StepFrames(1);
    EXPECT_EQ(f.w.world().FindObjectsOfType<PlayerDeadBody>().size(), 1u);
    EXPECT_EQ(f.w.world().FindObjectsOfType<GameOverScreen>().size(), 1u);
    EXPECT_EQ(SaveSystem::instance()->LoadDeathsNumber(), 1);
    // Nothing more happens to a dead hero: no hit, no walking, no second game over.
    GameManager::instance()->gameState = GameState::InGame;
    f.hero->TakeDamage(5);
    Vector2 at = f.position();
    f.w.Input().ScriptAxis("Horizontal", 1);
    f.w.StepSeconds(1);
    EXPECT_NEAR(f.position().x, at.x, 0.01f);
    EXPECT_EQ(SaveSystem::instance()->LoadDeathsNumber(), 1);
    EXPECT_EQ(a->heard.size(), 1u);
    EXPECT_EQ(TimesPlayed("Sounds/death.wav"), 1);
}

// The expected list follows the health from a start of 20: 20 - 5 = 15, then 15 + 2 = 17, then a
// hit of 30 stops at 0, and the rebirth gives 1.
TEST(PlayerDamage, TheHudsHealthFollowsHitsHealingAndTheRebirth) {
    HeroInPlay f;
    auto* hud = f.w.Create("Hud")->AddComponent<hero_test::Hud>();
    f.hero->TakeDamage(5);
    f.w.StepSeconds(1);
    f.hero->ReceiveHealth(2);
    f.hero->TakeDamage(30);
    f.hero->RestartGameObject();
    std::vector<std::string> health;
    // The HUD double hears other messages too, so those that begin with "health" are picked out;
    // rfind with position 0 tests just the start of the string.
    for (const std::string& t : hud->told)
        if (t.rfind("health", 0) == 0) health.push_back(t);
    EXPECT_EQ(health, (std::vector<std::string>{"health 15", "health 17", "health 0", "health 1"}));
}

TEST(PlayerDeath, TheThirtyFirstBodyRemovesAllOlderOnes) {
    HeroInPlay f;
    // The remainder spreads the bodies over ten columns, from x = -5 to x = 4.
    for (int i = 0; i < 30; ++i) f.w.Instantiate("Player/DeadBody", {static_cast<float>(i % 10) - 5, 2, 0});
    f.w.StepFrames(1);
    ASSERT_EQ(f.w.world().FindObjectsOfType<PlayerDeadBody>().size(), 30u);
    GameObject* last = f.w.Instantiate("Player/DeadBody", {0, 2, 0});
    // The count is read before a frame is stepped, so it is taken as the body is made, and it
    // includes the new one: 30 + 1 = 31. The older bodies are gone after the next frame.
    EXPECT_EQ(last->GetComponent<PlayerDeadBody>()->bodyCount, 31);
    f.w.StepFrames(1);
    auto bodies = f.w.world().FindObjectsOfType<PlayerDeadBody>();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->gameObject(), last);
}

TEST(PlayerDeath, TheBodysPartsFallAndComeToRestOnTheFloor) {
    HeroInPlay f;
    f.hero->health = 1;
    f.hero->TakeDamage(1);
    f.w.StepSeconds(3);
    auto bodies = f.w.world().FindObjectsOfType<PlayerDeadBody>();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(bodies[0]->onGround);
    int parts = 0;
    // The bounds start inside out, so that the first part sets both of them.
    float left = 1e9f, right = -1e9f;
    for (Transform* part : bodies[0]->transform()->children()) {
        auto* body = part->gameObject()->GetComponent<Rigidbody2D>();
        if (!body) continue;  // the blood's splats hang here too
        ++parts;
        // The floor is at -1, and 0.05 is allowed for a part that sinks in slightly while at rest.
        EXPECT_GT(part->position().y, -1.05f) << part->gameObject()->name;
        EXPECT_LT(part->position().y, -0.4f) << part->gameObject()->name << ": lies low";
        EXPECT_LT(body->velocity().Magnitude(), 0.05f) << part->gameObject()->name;
        left = std::min(left, part->position().x);
        right = std::max(right, part->position().x);
    }
    // The exact count also keeps the loop from passing when it found no parts to check.
    EXPECT_EQ(parts, 6);
    EXPECT_GT(right - left, 1.0f) << "scattered, not a standing suit of armour";
    EXPECT_EQ(f.w.Log().CountErrors(), 0u) << f.w.Log().Dump();
}
