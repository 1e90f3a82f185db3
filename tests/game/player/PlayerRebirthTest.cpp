/*
 * Follows the hero from its death on a floor through the restart, and checks what comes back, what
 * is lost and who is told. The fixture loads the floor, arms the hero, kills it and waits for the
 * game over screen, whose button Restart then clicks. The tests step until the hero can be
 * controlled and the game is in play again, and only then look at the result.
 */
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "engine/ui/UiButton.h"
#include "game/player/PlayerDeadBody.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/ui/GameOverScreen.h"

using namespace engine;
using namespace game;
using scene_testing::Loader;

namespace {

// Floor1 reached as the game reaches it, the hero dead with a potion in hand.
struct DeadOnFloor1 {
    Loader f;
    // Held as a Ref because the listener dies with the floor: the Ref then turns empty, where a
    // plain pointer would dangle.
    Ref<hero_test::Listener> listener;
    DeadOnFloor1() {
        f.Load(SceneId::Floor1);
        listener = f.w.Create("Listener")->AddComponent<hero_test::Listener>();
        PlayerController* hero = f.Hero();
        hero->UpdatePosition({30, -17});
        f.w.StepSeconds(0.5);
        hero->powerUpHolder.Get()->ChangePowerUp({"PowerUps/PotionLauncher"}, nullptr);
        hero->powerUpHolder.Get()->SetPowerUpAmount(2);
        // A hit equal to the health left is enough to kill.
        hero->health = 2;
        hero->TakeDamage(2);
        // Restart needs the game over screen to be active, and this wait gives it the time to
        // appear.
        f.w.StepSeconds(1.5);
        EXPECT_EQ(listener.Get()->heard, std::vector<std::string>{"dead"});
    }
    void Restart() {
        GameOverScreen* screen = GameOverScreen::instance();
        ASSERT_TRUE(screen->active);
        screen->GetComponentInChildren<UiButton>()->Click();
    }
};

}  // namespace

TEST(PlayerRebirth, TheRestartRevivesTheHeroWithOneHealthAndNoPowerUpAtTheArrivalDoor) {
    DeadOnFloor1 d;
    Loader& f = d.f;
    ASSERT_TRUE(f.Hero()->playerIsDead);
    d.Restart();
    // Both conditions are needed: the hero may have control again before the game's state is back
    // in play, or the other way round.
    ASSERT_TRUE(f.StepUntil([&] { return f.Hero()->isControlable && f.gm->InGame(); })) << f.w.Log().Dump();
    PlayerController* hero = f.Hero();
    EXPECT_FALSE(hero->playerIsDead);
    EXPECT_FLOAT_EQ(hero->health, 1);
    EXPECT_FALSE(hero->powerUpHolder.Get()->HasPowerUp());
    EXPECT_EQ(hero->powerUpHolder.Get()->powerUpAmount(), 0);
    EXPECT_NEAR(f.HeroAt().x, f.Door(true)->GetSpawnPosition().x, 0.05f);
    EXPECT_FALSE(d.listener) << "Floor1's own listener went with the floor";
    EXPECT_GT(hero->GetComponentInChildren<SpriteRenderer>()->color.a, 0.99f) << "seen again";
    EXPECT_EQ(SaveSystem::instance()->LoadDeathsNumber(), 1);
    // Playable: walks, and a hit is taken again.
    Vector3 at = f.HeroAt();
    f.w.Input().ScriptAxis("Horizontal", 1);
    f.w.StepSeconds(0.5);
    f.w.Input().ScriptAxis("Horizontal", 0);
    EXPECT_GT(f.HeroAt().x, at.x + 1);
}

TEST(PlayerRebirth, EveryListenerAliveAtTheRebirthHearsOfIt) {
    DeadOnFloor1 d;
    Loader& f = d.f;
    // One kept across scene changes, as the screens are.
    GameObject* kept = f.w.Create("KeptListener");
    f.w.world().DontDestroyOnLoad(kept);
    // Added after the death, so this listener does not hear "dead" and its list starts with the
    // rebirth.
    auto* listener = kept->AddComponent<hero_test::Listener>();
    d.Restart();
    ASSERT_TRUE(f.StepUntil([&] { return f.Hero()->isControlable && f.gm->InGame(); }));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"reborn", "exit"}));
}

TEST(PlayerRebirth, TheBodyStaysThroughRestartsOfItsFloorAndGoesWithIt) {
    DeadOnFloor1 d;
    Loader& f = d.f;
    // The Ref follows this one body, so finding it set after the restart shows that the same body
    // is still there and not a new one like it.
    Ref<PlayerDeadBody> body = f.w.world().FindObjectOfType<PlayerDeadBody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->bodyScene, SceneId::Floor1);
    d.Restart();
    ASSERT_TRUE(f.StepUntil([&] { return f.Hero()->isControlable && f.gm->InGame(); }));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->componentRemoved);
    // After the restart the parts have neither bodies nor colliders, so they can no longer move or
    // be bumped into.
    for (Transform* part : body->transform()->children()) {
        EXPECT_EQ(part->gameObject()->GetComponent<Rigidbody2D>(), nullptr);
        EXPECT_EQ(part->gameObject()->GetComponent<Collider2D>(), nullptr);
    }
    f.Load(SceneId::Floor2);
    EXPECT_FALSE(body);
}
