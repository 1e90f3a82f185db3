/*
 * Checks the counting and swapping of the hero's sub-weapons, and what breakable item holders
 * leave behind when hit. The first half puts a counting weapon into the hand, calls the holder
 * directly and compares the amount with the messages the HUD got. The second half makes holders
 * from prefabs, fixes or empties their contents where chance would get in the way, hits them, and
 * counts the hearts and bursts found in the world. Drops with a random outcome are measured over
 * many rounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/pickups/HeartPickUp.h"
#include "game/player/HeroFixture.h"
#include "game/powerups/PotionPowerUp.h"
#include "game/powerups/PowerUpHolderController.h"
#include "game/powerups/PowerUpPickUpController.h"
#include "game/powerups/PowerUpProvederController.h"

using namespace engine;
using namespace game;
using hero_test::HeroInPlay;
using hero_test::Hud;
using hero_test::TimesPlayed;

namespace {

// A sub-weapon that counts its uses and may refuse them.
class CountingPowerUp : public PowerUpGameObject {
public:
    int uses = 0;
    Vector2 lastDirection{};
    // Set to false by a test to play a weapon that refuses to be used.
    bool ready = true;
    void Attack(Vector2 direction) override {
        ++uses;
        lastDirection = direction;
    }
    bool CanAttack() override { return ready; }
};

struct Holder {
    HeroInPlay f;
    PowerUpHolderController* holder = nullptr;
    Hud* hud = nullptr;
    Holder() {
        holder = f.hero->powerUpHolder.Get();
        EXPECT_NE(holder, nullptr);
        hud = f.w.Create("Hud")->AddComponent<Hud>();
    }
    // Puts a weapon straight into the hand, with no pick-up. Setting the amount may already tell
    // the HUD, so its list is cleared last and holds just what the test itself causes.
    CountingPowerUp* Arm(int amount) {
        GameObject* go = f.w.Create("Counting");
        go->transform()->SetParent(holder->handTransform.Get(), false);
        auto* p = go->AddComponent<CountingPowerUp>();
        holder->powerUpGameObject = p;
        holder->SetPowerUpAmount(amount);
        hud->told.clear();
        return p;
    }
};

}  // namespace

TEST(PowerUpHolder, TheLastUseEmptiesTheHolderAndTheNextPressSoundsEmpty) {
    Holder h;
    CountingPowerUp* p = h.Arm(1);
    // Called on the holder and not through the button, so the use happens at once, with no
    // animation to wait for.
    h.holder->Attack();
    EXPECT_EQ(p->uses, 1);
    EXPECT_EQ(h.holder->powerUpAmount(), 0);
    EXPECT_FALSE(h.holder->HasPowerUp());
    // The order counts: the amount goes to zero first, and then the icon is taken away.
    EXPECT_EQ(h.hud->told, (std::vector<std::string>{"amount 0", "no icon"}));
    h.holder->Attack();
    EXPECT_EQ(p->uses, 1) << "nothing in the hand";
    EXPECT_EQ(TimesPlayed("Sounds/empty.wav"), 1);
    EXPECT_EQ(h.holder->powerUpAmount(), 0);
}

TEST(PowerUpHolder, ANegativeAmountIsNeverCountedDown) {
    Holder h;
    CountingPowerUp* p = h.Arm(-1);
    // A negative amount stands for endless use, so five uses leave it at -1 and send nothing to
    // the HUD.
    for (int i = 0; i < 5; ++i) h.holder->Attack();
    EXPECT_EQ(p->uses, 5);
    EXPECT_EQ(h.holder->powerUpAmount(), -1);
    EXPECT_TRUE(h.holder->HasPowerUp());
    EXPECT_TRUE(h.hud->told.empty()) << "the HUD's amount stays as it was";
}

TEST(PowerUpHolder, AUseThatCannotHappenCountsNothingAndTheFacingAims) {
    Holder h;
    CountingPowerUp* p = h.Arm(3);
    p->ready = false;  // a book still in flight
    h.holder->Attack();
    EXPECT_EQ(p->uses, 0);
    EXPECT_EQ(h.holder->powerUpAmount(), 3);
    p->ready = true;
    // Two frames of walking turn the hero to the left, and the facing stays when the axis is back
    // at zero.
    h.f.w.Input().ScriptAxis("Horizontal", -1);
    h.f.w.StepFrames(2);
    h.f.w.Input().ScriptAxis("Horizontal", 0);
    h.holder->Attack();
    EXPECT_NEAR(p->lastDirection.x, -1, 1e-4f) << "the hero looks left";
    EXPECT_EQ(h.holder->powerUpAmount(), 2);
}

TEST(PowerUpHolder, ANewPickUpReplacesTheHeldPowerUpAndResetsTheAmount) {
    Holder h;
    // The hero waits far to the left, so that it does not touch the pick-up during the half second
    // before the test moves it there.
    h.f.hero->UpdatePosition({-6, -1});
    Ref<CountingPowerUp> old = h.Arm(2);
    GameObject* go = h.f.w.Instantiate("PowerUps/PotionPickUp", {3, -0.7f, 0});
    ASSERT_NE(go, nullptr) << h.f.w.Log().Dump();
    auto* pickUp = go->GetComponent<PowerUpPickUpController>();
    EXPECT_EQ(pickUp->amountText.Get()->DisplayedText(), "X3");
    // Five differs from the prefab's 3 and from 2 + 5 = 7, so the final amount shows that it was
    // taken from this pick-up and replaced the old one.
    pickUp->amount = 5;
    h.f.w.StepSeconds(0.5);
    h.f.hero->UpdatePosition({3, -1});
    h.f.w.StepFrames(3);
    EXPECT_FALSE(old) << "the old one is destroyed";
    EXPECT_NE(dynamic_cast<PotionPowerUp*>(h.holder->powerUpGameObject.Get()), nullptr);
    EXPECT_EQ(h.holder->powerUpAmount(), 5) << "set, not added";
    EXPECT_EQ(h.hud->told, (std::vector<std::string>{"icon", "amount 5"}));
    EXPECT_TRUE(h.f.w.Log().Contains("PowerUpPickUpController- ObjectWasPickedUp"));
}

TEST(PowerUpHolder, RemoveWeaponLeavesNothingInTheHand) {
    Holder h;
    h.Arm(4);
    h.holder->RemoveWeapon();
    EXPECT_FALSE(h.holder->HasPowerUp());
    EXPECT_EQ(h.holder->powerUpAmount(), 0);
    // The HUD hears the same two messages, in the same order, as when the last use empties the
    // hand.
    EXPECT_EQ(h.hud->told, (std::vector<std::string>{"amount 0", "no icon"}));
}

// ---------------------------------------------------------------- item holders

namespace {

// From here on the plain name Holder means this function, which hides the struct of the same name
// used above. It returns null when the prefab cannot be made, because the ASSERT macros do not
// work in a function that returns a value.
PowerUpProvederController* Holder(HeroInPlay& f, const char* path, Vector3 at) {
    GameObject* go = f.w.Instantiate(path, at);
    EXPECT_NE(go, nullptr) << f.w.Log().Dump();
    return go ? go->GetComponent<PowerUpProvederController>() : nullptr;
}

// Counts the particle effects by the name of their object; candles and urns alike are told apart
// from other effects in this way.
int Bursts(HeroInPlay& f) {
    int n = 0;
    for (ParticleSystem* p : f.w.world().FindObjectsOfType<ParticleSystem>()) n += p->gameObject()->name == "UrnBurst";
    return n;
}

}  // namespace

TEST(ItemHolders, AHolderDropsOnceHoweverOftenItIsHitUnlessItIsKept) {
    for (bool avoidDestroy : {false, true}) {
        HeroInPlay f;
        PowerUpProvederController* urn = Holder(f, "ItemHolders/Urn", {4, -0.56f, 0});
        ASSERT_NE(urn, nullptr);
        urn->pickUpGameObject = {"Collectables/Heart"};
        urn->avoidDestroy = avoidDestroy;
        // Both hits land before a frame is stepped, while the holder still exists, so it has to
        // remember the first one itself. A kept holder drops again on each hit: two hits give two
        // hearts and two bursts.
        urn->TakeDamage(1);
        urn->TakeDamage(1);
        EXPECT_TRUE(urn->DamageWasTaken());
        f.w.StepFrames(1);
        EXPECT_EQ(f.w.world().FindObjectsOfType<HeartPickUp>().size(), avoidDestroy ? 2u : 1u) << avoidDestroy;
        EXPECT_EQ(Bursts(f), avoidDestroy ? 2 : 1);
        EXPECT_EQ(f.w.world().FindObjectsOfType<PowerUpProvederController>().empty(), !avoidDestroy);
    }
}

TEST(ItemHolders, AHitFromThePlayersWeaponBurstsAHolderAndItsHeartSettlesOnTheFloor) {
    HeroInPlay f;
    PowerUpProvederController* candle = Holder(f, "ItemHolders/Candle", {1.0f, -0.31f, 0});
    ASSERT_NE(candle, nullptr);
    // The contents drawn when the holder was made are replaced, so that chance has no part in the
    // result.
    candle->pickUpGameObject = {"Collectables/Heart"};
    // The test weapon swings a hit box in front of the hero.
    f.w.Input().ScriptTap(PlayerController::DebugAttackButton);
    // Long enough for the swing, the burst and the heart's fall to the floor at -1.
    f.w.StepSeconds(1.5);
    EXPECT_TRUE(f.w.world().FindObjectsOfType<PowerUpProvederController>().empty()) << f.w.Log().Dump();
    auto hearts = f.w.world().FindObjectsOfType<HeartPickUp>();
    ASSERT_EQ(hearts.size(), 1u);
    EXPECT_NEAR(hearts[0]->transform()->position().y, -1, 0.12f);
    EXPECT_FLOAT_EQ(hearts[0]->destroyDelay, 0);
}

// What a holder holds is drawn when it is made: 2 in 13 a power-up, else 3 in 14 gold. With
// nothing, a hit gives a heart with a chance of p / (p + 15), p = 10 e^(-0.06 health).
TEST(ItemHolders, TheDropsAndTheHeartFollowTheirChances) {
    HeroInPlay f;
    int powerUps = 0, gold = 0, none = 0;
    // Of 1300 holders about 200 should hold a power-up (2 / 13 = 0.154) and about 236 gold (11 /
    // 13 * 3 / 14 = 0.181). The tolerance of 0.03 is roughly 39 holders either way.
    constexpr int N = 1300;
    for (int i = 0; i < N; ++i) {
        PowerUpProvederController* h = Holder(f, "ItemHolders/Urn", {4, -0.56f, 0});
        if (h->pickUpGameObject.path == "PowerUps/PotionPickUp") ++powerUps;
        else if (h->pickUpGameObject.path == "Collectables/Gem") ++gold;
        else ++none;
        f.w.world().Destroy(h->gameObject());
    }
    f.w.StepFrames(1);
    EXPECT_NEAR(powerUps / double(N), 2.0 / 13, 0.03);
    EXPECT_NEAR(gold / double(N), 11.0 / 13 * 3 / 14, 0.03);
    for (float health : {1.0f, 20.0f}) {
        // The chance depends on the hero's health. At 1, p is about 9.4 and the chance 0.39; at
        // 20, p is about 3.0 and the chance 0.17.
        f.hero->health = health;
        int hearts = 0;
        constexpr int M = 600;
        for (int i = 0; i < M; ++i) {
            PowerUpProvederController* h = Holder(f, "ItemHolders/Urn", {4, -0.56f, 0});
            // Emptied by hand, so that the chance of a heart is all that decides.
            h->pickUpGameObject = {};
            h->TakeDamage(1);
            f.w.StepFrames(1);
            for (HeartPickUp* heart : f.w.world().FindObjectsOfType<HeartPickUp>()) {
                ++hearts;
                // Removed at once, so that the next round, which steps a frame before it looks,
                // does not count this heart again.
                f.w.world().Destroy(heart->gameObject());
            }
        }
        double p = 10 * std::exp(-0.06 * health);
        EXPECT_NEAR(hearts / double(M), p / (p + 15), 0.05) << "health " << health;
    }
}

TEST(ItemHolders, WithNoHeroAnEmptyHolderNeverDropsAHeart) {
    testing_support::TestWorld w;
    engine::Audio::SetBackend(nullptr);
    // Even at the 0.17 measured for a hero with 20 health, 200 holders would give about 33 hearts,
    // so finding none is not luck.
    for (int i = 0; i < 200; ++i) {
        GameObject* go = w.Instantiate("ItemHolders/Candle", {0, 0, 0});
        ASSERT_NE(go, nullptr) << w.Log().Dump();
        auto* h = go->GetComponent<PowerUpProvederController>();
        h->pickUpGameObject = {};
        h->TakeDamage(1);
        w.StepFrames(1);
    }
    EXPECT_TRUE(w.world().FindObjectsOfType<HeartPickUp>().empty());
    EXPECT_FALSE(w.Log().Contains("probability"));
}
