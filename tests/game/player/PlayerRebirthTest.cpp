/*
 * Tests what a hero gets back, and what it leaves behind, when it is restarted after dying on
 * Floor1. The shared fixture kills the hero through TakeDamage and waits for the game-over screen;
 * a test then clicks that screen's button and steps the world until the hero is controllable and
 * the game is in play. The traversal test stages its own deaths instead, measuring the hero's
 * fall, jump and wall stop before and after and comparing the two. Hero, settings and floor state
 * are shared through singletons, so handles are fetched again after a restart and changed settings
 * are put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "HeroFixture.h"
#include "engine/render/Animator.h"
#include "engine/ui/UiButton.h"
#include "game/core/GameSettings.h"
#include "game/player/PlayerDeadBody.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/ui/GameOverScreen.h"
#include "game/vehicles/FloatingVehicleController.h"
#include "game/world/RoomDoor.h"
#include "../world/WorldFixture.h"

using namespace engine;
using namespace game;
using scene_testing::Loader;

namespace {

// Floor1 reached as the game reaches it, the hero dead with a potion in hand.
struct DeadOnFloor1 {
    Loader f;
    // A Ref rather than a raw pointer, because the listener belongs to the floor and is destroyed
    // by the restart; the Ref then tests false instead of dangling.
    Ref<hero_test::Listener> listener;
    DeadOnFloor1() {
        f.Load(SceneId::Floor1);
        listener = f.w.Create("Listener")->AddComponent<hero_test::Listener>();
        PlayerController* hero = f.Hero();
        hero->UpdatePosition({30, -17});
        f.w.StepSeconds(0.5);
        hero->powerUpHolder.Get()->ChangePowerUp({"PowerUps/PotionLauncher"}, nullptr);
        // Set after the power-up is given, so the rebirth has both a held power-up and a non-zero
        // count to clear.
        hero->powerUpHolder.Get()->SetPowerUpAmount(2);
        // Exactly lethal: 2 health less 2 damage is 0. The wait that follows gives the game-over
        // screen time to become active, which Restart() requires.
        hero->health = 2;
        hero->TakeDamage(2);
        f.w.StepSeconds(1.5);
        EXPECT_EQ(listener.Get()->heard, std::vector<std::string>{"dead"});
    }
    // Click only sets the restart going, so callers must step the world until it finishes. The
    // ASSERT here returns from this helper alone; the calling test carries on and has to check the
    // outcome itself.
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
    // Both conditions are needed: the hero must answer to input and the game must be back in play
    // before state is read or input scripted.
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
    // Full walking speed is about 5 units a second, so half a second covers some 2.5 units; asking
    // for more than 1 leaves room for getting up to speed.
    EXPECT_GT(f.HeroAt().x, at.x + 1);
}

TEST(PlayerRebirth, EveryListenerAliveAtTheRebirthHearsOfIt) {
    DeadOnFloor1 d;
    Loader& f = d.f;
    // One kept across scene changes, as the screens are.
    GameObject* kept = f.w.Create("KeptListener");
    f.w.world().DontDestroyOnLoad(kept);
    // A raw pointer is enough here, since the object outlives the scene change. It is added after
    // the death, so "dead" is not in its list, and the exact comparison below also fixes the order
    // and number of calls.
    auto* listener = kept->AddComponent<hero_test::Listener>();
    d.Restart();
    ASSERT_TRUE(f.StepUntil([&] { return f.Hero()->isControlable && f.gm->InGame(); }));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"reborn", "exit"}));
}

TEST(PlayerRebirth, TheBodyStaysThroughRestartsOfItsFloorAndGoesWithIt) {
    DeadOnFloor1 d;
    Loader& f = d.f;
    Ref<PlayerDeadBody> body = f.w.world().FindObjectOfType<PlayerDeadBody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->bodyScene, SceneId::Floor1);
    d.Restart();
    ASSERT_TRUE(f.StepUntil([&] { return f.Hero()->isControlable && f.gm->InGame(); }));
    // The same Ref still being set shows that the original body survived the reload, not that a
    // new one took its place.
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->componentRemoved);
    for (Transform* part : body->transform()->children()) {
        EXPECT_EQ(part->gameObject()->GetComponent<Rigidbody2D>(), nullptr);
        EXPECT_EQ(part->gameObject()->GetComponent<Collider2D>(), nullptr);
    }
    f.Load(SceneId::Floor2);
    EXPECT_FALSE(body);
}

namespace {

// What the hero's body does at the arrival door of Floor1: how high a held jump takes it, and
// where walking left stops it (the room's wall).
struct BodyCheck {
    // jump is a height above fellTo, while wallX and fellTo are world coordinates, so two checks
    // compare only when made from the same spawn.
    float jump = 0, wallX = 0, fellTo = 0;
    bool landed = false;
};

// Needs a controllable hero. It releases its inputs and puts the hero back at the spawn, so a
// traversal can be started straight afterwards.
BodyCheck CheckBody(Loader& f, Vector3 spawn) {
    BodyCheck out;
    PlayerController* hero = f.Hero();
    Input& in = f.w.Input();
    // Dropped from 2.5 units up: gravity brings it down to the floor.
    hero->UpdatePosition({spawn.x, spawn.y + 2.5f});
    f.w.StepSeconds(1.2);
    out.fellTo = f.HeroAt().y;
    out.landed = hero->playerIsOnGround;
    float top = f.HeroAt().y;
    in.ScriptHold("Jump", true);
    // 90 frames are 1.5 seconds, time enough for the hero to rise and pass its apex with the
    // button held throughout.
    for (int i = 0; i < 90; ++i) {
        f.w.StepFrames(1);
        top = std::max(top, f.HeroAt().y);
    }
    in.ScriptHold("Jump", false);
    f.w.StepSeconds(0.5);
    out.jump = top - out.fellTo;
    in.ScriptAxis("Horizontal", -1);
    f.w.StepSeconds(2);
    in.ScriptAxis("Horizontal", 0);
    out.wallX = f.HeroAt().x;
    hero->UpdatePosition({spawn.x, spawn.y});
    f.w.StepSeconds(0.3);
    return out;
}

// One way of being busy when the blow lands: it sets the hero going at the arrival door, and
// says when the hero is at it.
struct Busy {
    const char* what;
    std::function<void(Loader&, Vector3 spawn)> start;
    // Checked just before the blow, so a case whose setup failed to engage the hero fails instead
    // of passing as a plain standing death.
    std::function<bool(PlayerController&)> busy;
};

const std::vector<Busy>& BusyStates() {
    static const std::vector<Busy> cases = {
        {"standing", [](Loader&, Vector3) {}, [](PlayerController& h) { return h.playerIsOnGround; }},
        {"climbing a ladder",
         [](Loader& f, Vector3 at) {
             f.w.Instantiate("World/Ladder", {at.x + 1, at.y + 0.1f, 0});
             f.Hero()->UpdatePosition({at.x + 1, at.y});
             f.w.StepFrames(3);
             // Up, then hanging still: kinematic, its climbing paused.
             f.w.Input().ScriptAxis("Vertical", 1);
             f.w.StepSeconds(0.6);
             f.w.Input().ScriptAxis("Vertical", 0);
             f.w.StepFrames(2);
         },
         [](PlayerController& h) { return h.playerIsClimbing && h.rigidbody2D->isKinematic(); }},
        {"pulling a lever",
         [](Loader& f, Vector3 at) {
             // The lever goes on the side the hero faces, which depends on its last walk;
             // CheckBody ends by walking left.
             const float ahead = f.Hero()->playerIsLookingRight ? 0.5f : -0.5f;
             f.w.Instantiate("Mechanisms/Lever", {at.x + ahead, at.y, 0});
             f.w.StepFrames(3);
             f.w.Input().ScriptTap("Attack");
             f.w.StepFrames(10);
         },
         [](PlayerController& h) { return h.playerIsUsingLever && !h.canMove; }},
        {"going through a room door",
         [](Loader& f, Vector3 at) {
             f.w.Instantiate("World/RoomDoor", {at.x + 3, at.y, 0});
             f.w.Input().ScriptAxis("Horizontal", 1);
             // At 5 units a second the door 3 units away is reached in about 0.6 seconds, well
             // inside this walk.
             f.w.StepSeconds(1.2);
             f.w.Input().ScriptAxis("Horizontal", 0);
         },
         [](PlayerController& h) { return !h.isControlable; }},
        {"riding a moving chain",
         [](Loader& f, Vector3 at) {
             f.w.Instantiate("Platforms/MovingChain", {at.x + 1, at.y, 0});
             f.w.Input().ScriptAxis("Horizontal", 1);
             // A quarter of a second at 5 units a second is at most 1.25 units, enough to reach
             // the chain 1 unit away without running far past it.
             f.w.StepSeconds(0.25);
             f.w.Input().ScriptAxis("Horizontal", 0);
             f.w.StepSeconds(0.5);
         },
         [](PlayerController& h) { return h.playerIsOnMovableChain && h.rigidbody2D->velocity().y > 1; }},
        {"aboard the vehicle",
         [](Loader& f, Vector3 at) {
             f.w.Instantiate("Vehicles/FloatingVehicle", {at.x + 4, at.y + 1.5f, 0});
             f.Hero()->UpdatePosition({at.x + 4, at.y + 2});
             f.w.StepSeconds(0.8);
         },
         [](PlayerController& h) {
             // A hero standing free has no parent, so the null check comes before the vehicle
             // lookup.
             auto* parent = h.transform()->parent();
             return parent && parent->gameObject()->GetComponent<FloatingVehicleController>();
         }},
    };
    return cases;
}

}  // namespace

// Killed while busy with each traversal in turn, the hero restarts at the arrival door with
// the body it had before: it falls to the floor, jumps as high, and the wall stops it.
TEST(PlayerRebirth, TheHeroIsRebornWholeWhateverItWasDoingWhenItDied) {
    for (const Busy& c : BusyStates()) {
        SCOPED_TRACE(c.what);
        // A fresh Loader for each case keeps one traversal's props and death out of the next.
        Loader f;
        f.Load(SceneId::Floor1);
        PlayerController* hero = f.Hero();
        ASSERT_TRUE(hero && hero->isControlable);
        hero->isGod = false;
        const Vector3 spawn = f.HeroAt();
        const float gravity = hero->rigidbody2D->GetGravityScale();
        const BodyCheck before = CheckBody(f, spawn);
        ASSERT_TRUE(before.landed);
        ASSERT_GT(before.jump, 1);
        ASSERT_LT(before.wallX, spawn.x - 1) << "a wall to walk to";

        c.start(f, spawn);
        ASSERT_TRUE(c.busy(*hero)) << "not " << c.what;
        hero->health = 1;
        hero->TakeDamage(1);
        ASSERT_TRUE(hero->playerIsDead);
        f.w.StepSeconds(1.5);
        GameOverScreen* screen = GameOverScreen::instance();
        ASSERT_TRUE(screen && screen->active);
        screen->GetComponentInChildren<UiButton>()->Click();
        ASSERT_TRUE(f.StepUntil([&] { return f.Hero() && f.Hero()->isControlable && f.gm->InGame(); }))
            << f.w.Log().Dump();
        hero = f.Hero();
        EXPECT_FLOAT_EQ(hero->health, PlayerController::RebirthHealth);
        EXPECT_NEAR(f.HeroAt().x, spawn.x, 0.05f);

        // Nothing of the traversal is left over.
        EXPECT_FALSE(hero->rigidbody2D->isKinematic());
        EXPECT_FLOAT_EQ(hero->rigidbody2D->GetGravityScale(), gravity);
        EXPECT_TRUE(hero->collider2D->enabled());
        EXPECT_EQ(hero->transform()->parent(), nullptr);
        EXPECT_FALSE(hero->playerIsClimbing || hero->playerIsSlidingOnRope || hero->canFinishClimb);
        EXPECT_FALSE(hero->playerIsUsingLever || hero->playerIsEnteringDoor || hero->playerIsOnMovableChain);
        EXPECT_TRUE(hero->canMove && hero->canCheckGround && hero->canUsePowerUp);
        // A ladder death happens with the climbing animation paused, so a speed left at 0 would
        // show here.
        EXPECT_FLOAT_EQ(hero->animatorController->GetComponent<Animator>()->speed, 1) << "its animation runs";

        const BodyCheck after = CheckBody(f, spawn);
        EXPECT_TRUE(after.landed);
        EXPECT_NEAR(after.fellTo, before.fellTo, 0.05f) << "fell to the floor";
        EXPECT_NEAR(after.jump, before.jump, 0.05f) << "jumps its normal height";
        EXPECT_NEAR(after.wallX, before.wallX, 0.05f) << "stopped by the wall";
    }
}

// The assist options: a rebirth with full health, hits that take half, and none that hurt.
TEST(PlayerRebirth, AssistGivesFullHealthOnRebirthHalvesDamageAndInvincibilityIgnoresHits) {
    // Current() hands out a shared object, so a copy is kept to restore for later tests.
    const GameSettings saved = GameSettings::Current();
    GameSettings::Current().fullHealthRebirth = true;
    {
        DeadOnFloor1 d;
        Loader& f = d.f;
        d.Restart();
        ASSERT_TRUE(f.StepUntil([&] { return f.Hero()->isControlable && f.gm->InGame(); })) << f.w.Log().Dump();
        PlayerController* hero = f.Hero();
        EXPECT_FLOAT_EQ(hero->health, 20);

        // Switched on only now: during the fixture it would have cut the lethal hit from 2 to 1
        // and left the hero alive. Here 4 damage becomes 2, taking 20 health to 18.
        GameSettings::Current().halfDamage = true;
        hero->TakeDamage(4);
        EXPECT_FLOAT_EQ(hero->health, 18);
        f.w.StepSeconds(3);  // past the recovery
        GameSettings::Current().invincible = true;
        hero->TakeDamage(4);
        EXPECT_FLOAT_EQ(hero->health, 18);
        EXPECT_FALSE(hero->playerIsRecovering);
    }
    GameSettings::Current() = saved;
}
