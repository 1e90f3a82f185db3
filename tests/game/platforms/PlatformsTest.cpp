/*
 * Runs the crumbling, travelling and chain platforms and the moving chain from their templates,
 * with a hero or a plain body put onto them. Most tests use PlatformRoom, which spawns one
 * platform beside the hero; the rest of the work is placing the hero, stepping time and reading
 * the controllers' state. Waits are worked out from each platform's own delays and speeds, so a
 * change to a template's timing has to be followed here. Positions are compared with tolerances
 * where physics moves things, and exactly where a platform resets itself.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/effects/DamageFeedbackEffect.h"
#include "game/effects/GameObjectRotation.h"
#include "game/platforms/BreakablePlatformController.h"
#include "game/platforms/MovableChainController.h"
#include "game/platforms/PlatformChainManager.h"
#include "game/platforms/PlatformChainTrapController.h"
#include "game/platforms/PlatformSwitchParent.h"
#include "../combat/CombatFixtures.h"
#include "../world/WorldFixture.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// The hero of the test floor with a platform from its template, placed clear of the ledge.
struct PlatformRoom {
    world_testing::HeroAndCamera f;
    GameObject* platform = nullptr;
    explicit PlatformRoom(const std::string& path, Vector3 at) {
        platform = f.w.Instantiate(path, at);
        // One frame passes before a test reads the platform, so its components have had their
        // first update.
        f.w.StepFrames(1);
    }
    // Clears the velocity as well, so that speed gathered in an earlier fall or ride does not
    // carry the hero off the new spot.
    void HeroTo(Vector3 p) {
        f.hero->UpdatePosition(p);
        f.hero->rigidbody2D->SetVelocity({0, 0});
    }
};

}  // namespace

// The hero touches and jumps off at once: the platform holds for its pictures' time, falls,
// lets nothing stand on it, and comes back whole.
TEST(CrumblingPlatform, BreaksAfterOneTouchAndComesBack) {
    PlatformRoom r("Platforms/CrumblingPlatform", {15, 1});
    auto* crumble = r.platform->GetComponent<BreakablePlatformController>();
    SpriteRenderer* picture = crumble->spriteHolder.Get();
    const Vector3 home = picture->transform()->position();
    // Slightly above the platform's height of 1, so the hero settles onto it and the touch comes
    // from above.
    r.HeroTo({15, 1.05f});
    r.f.w.StepFrames(10);
    ASSERT_EQ(crumble->breakablePlatformState, BreakablePlatformState::StartBreaking);
    // Leaving does not call the breaking off: one touch is enough to run the countdown to its end.
    r.HeroTo({20, -1});  // stepped off
    r.f.w.StepSeconds(0.1);
    EXPECT_EQ(picture->sprite.path, "Sprites/mechanisms.png#crumble_0");
    r.f.w.StepSeconds(0.4);
    EXPECT_EQ(picture->sprite.path, "Sprites/mechanisms.png#crumble_1") << "a picture each 0.4 s";
    // The waits since the touch add up to 0.1 + 0.4 + 1.2 = 1.7 s, just past the 4 * 0.4 = 1.6 s
    // the pictures take.
    r.f.w.StepSeconds(1.2);
    EXPECT_EQ(crumble->breakablePlatformState, BreakablePlatformState::Fall) << "four pictures of 0.4 s";
    EXPECT_FALSE(crumble->collider2D->enabled());
    r.f.w.StepSeconds(0.5);
    EXPECT_LT(picture->transform()->position().y, home.y - 3) << "the picture drops away";
    r.HeroTo({15, 1.05f});
    r.f.w.StepSeconds(0.5);
    EXPECT_LT(r.f.heroAt().y, 0) << "nothing to stand on";
    // The hero waits elsewhere, because a touch on the restored platform would start the breaking
    // again and the None state could not be seen.
    r.HeroTo({20, -1});
    r.f.w.StepSeconds(5.5);  // twenty units at eight a second, then three seconds
    EXPECT_EQ(crumble->breakablePlatformState, BreakablePlatformState::None);
    EXPECT_TRUE(crumble->collider2D->enabled());
    // Compared exactly: the picture has to be put back at its starting place, or small errors
    // would add up with every break.
    EXPECT_EQ(picture->transform()->position().y, home.y);
    EXPECT_EQ(picture->sprite.path, "Sprites/mechanisms.png#crumble_0");
    EXPECT_FALSE(picture->GetComponent<DamageFeedbackEffect>()->playBlinkEffect);
    r.HeroTo({15, 1.05f});
    // Half a second is well inside the new 1.6 s countdown, so the platform still holds when the
    // height is read.
    r.f.w.StepSeconds(0.5);
    EXPECT_GT(r.f.heroAt().y, 0.9f) << "whole again: it bears the hero";
}

// The blink starts at the middle picture: at once with one picture, with the third of four.
TEST(CrumblingPlatform, BlinksFromTheMiddlePicture) {
    // The middle index is the count halved and rounded down: 1 gives 0, 4 gives 2 and 5 also gives
    // 2.
    struct Case {
        int pictures;
        int middle;
    } cases[] = {{1, 0}, {4, 2}, {5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictures);
        TestWorld w;
        GameObject* go = w.Instantiate("Platforms/CrumblingPlatform", {0, 0});
        auto* crumble = go->GetComponent<BreakablePlatformController>();
        // Extra places are filled with the first picture; only the count matters here.
        crumble->damageSprites.resize(static_cast<std::size_t>(c.pictures), crumble->damageSprites[0]);
        // At one second a picture, a picture's index is also the second at which it appears, which
        // keeps the waits below easy to work out.
        crumble->damageDelay = 1;
        combat_test::Body(w, "Player", {0, 0.4f})->layer = Layers::NameToLayer("Player");
        auto* blink = crumble->spriteHolder->GetComponent<DamageFeedbackEffect>();
        w.StepFrames(2);
        ASSERT_EQ(crumble->breakablePlatformState, BreakablePlatformState::StartBreaking);
        EXPECT_EQ(crumble->middleSpriteNumber, c.middle);
        // With four pictures the blink is looked for at about 1.5 s and again at 2.5 s, on either
        // side of the third picture at 2 s. A middle of 0 has no earlier moment to check.
        if (c.middle > 0) {
            w.StepSeconds(c.middle - 0.5);
            EXPECT_FALSE(blink->playBlinkEffect) << "half a second before the middle picture";
            w.StepSeconds(1);
        } else {
            w.StepSeconds(0.5);
        }
        EXPECT_TRUE(blink->playBlinkEffect);
        // Brings the total to the number of pictures plus half a second, just past the last one:
        // 2.5 + 2 = 4.5 s for four.
        w.StepSeconds(c.pictures - c.middle);
        EXPECT_EQ(crumble->breakablePlatformState, BreakablePlatformState::Fall);
    }
}

// The hero rides the travelling platform: its place on the platform does not creep or shake,
// and stepping off it leaves the hero a hero of the whole tower again, not of this floor.
TEST(TravellingPlatform, CarriesTheHeroWithoutSlidingOrJitter) {
    PlatformRoom r("Platforms/TravellingPlatform", {14, 1});
    // The moving part is this child, not the template's root, so the hero's place is measured
    // against it.
    Transform* deck = r.platform->transform()->Find("Platform");
    Scene* tower = r.f.w.world().persistentScene();
    ASSERT_EQ(r.f.hero->gameObject()->scene(), tower);
    r.HeroTo({14.5f, 1.02f});
    r.f.w.StepSeconds(0.5);  // landed
    ASSERT_TRUE(deck->GetComponent<PlatformSwitchParent>()->IsCarrying(r.f.hero->transform()));
    Vector3 start = deck->position();
    Vector3 last = r.f.heroAt() - deck->position();
    // Kept from the start of the ride, while last is replaced on every frame.
    const Vector3 onDeck = last;
    float worst = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        r.f.w.StepFrames(1);
        Vector3 rel = r.f.heroAt() - deck->position();
        // Catches a jump between two neighbouring frames. It cannot catch a slow creep: 360 steps
        // of just under 0.01 could add up to more than three units, hence the comparison with
        // onDeck after the loop.
        worst = std::max({worst, std::fabs(rel.x - last.x), std::fabs(rel.y - last.y)});
        last = rel;
    }
    // Without this a deck that never moved would pass the checks on sliding and jitter.
    EXPECT_GT(deck->position().x - start.x, 6) << "it travelled";
    EXPECT_LE(worst, 0.01f) << "the hero's place on the platform, frame to frame";
    EXPECT_NEAR(last.x, onDeck.x, 0.01f) << "no slide over the ride";
    // A jump with the stick held to one side takes the hero clear of the deck, so it does not land
    // on it again.
    r.f.w.Input().ScriptTap("Jump");
    r.f.w.Input().ScriptAxis("Horizontal", 1);
    r.f.w.StepSeconds(1.5);
    EXPECT_EQ(r.f.hero->transform()->parent(), nullptr);
    EXPECT_EQ(r.f.hero->gameObject()->scene(), tower) << "kept across scene changes again";
}

TEST(PlatformSwitchParent, OnlyRidersOfTheMaskAreCarriedAndAllAreLetGoBeforeALoad) {
    PlatformRoom r("Platforms/TravellingPlatform", {14, 1});
    Transform* deck = r.platform->transform()->Find("Platform");
    GameObject* crate = combat_test::Body(r.f.w, "Crate", {16, 1.6f});
    // The crate has to fall onto the deck and rest there; otherwise its missing parent would say
    // nothing about the mask.
    crate->GetComponent<Rigidbody2D>()->gravityScale = 1;
    crate->layer = Layers::NameToLayer("Default");
    r.HeroTo({13, 1.02f});
    r.f.w.StepSeconds(0.5);
    EXPECT_EQ(r.f.hero->transform()->parent(), deck);
    EXPECT_EQ(crate->transform()->parent(), nullptr) << "not on a layer of the mask";
    // Called by hand with the hero still aboard, so the release comes from this call and not from
    // stepping off.
    deck->GetComponent<PlatformSwitchParent>()->OnLoadSceneStart();
    EXPECT_EQ(r.f.hero->transform()->parent(), nullptr);
    EXPECT_EQ(r.f.hero->gameObject()->scene(), r.f.w.world().persistentScene());
}

// Up to the upper stop while the hero stands on it, chains running; down when the hero
// leaves, from wherever it was, the chains stopped at once.
TEST(ChainPlatform, RisesUnderTheHeroAndSinksWhenTheHeroLeaves) {
    PlatformRoom r("Platforms/ChainPlatform", {15, -0.5f});
    Transform* deck = r.platform->transform()->Find("Platform");
    auto* lift = deck->GetComponent<PlatformChainTrapController>();
    auto* chains = deck->GetComponent<PlatformChainManager>();
    EXPECT_EQ(chains->chainA->speed, 0) << "still at rest";
    EXPECT_FALSE(chains->gearA->activated);
    r.HeroTo({15, -0.45f});
    // Time for the hero to settle on the deck and for the touch to start the rise.
    r.f.w.StepSeconds(0.3);
    ASSERT_TRUE(lift->goingUp);
    EXPECT_EQ(chains->chainA->speed, 1);
    EXPECT_TRUE(chains->gearD->activated);
    r.f.w.StepSeconds(3);
    EXPECT_FALSE(lift->goingUp);
    // Five units above the start at -0.5.
    EXPECT_NEAR(deck->position().y, 4.5f, 0.11f) << "the upper stop";
    EXPECT_NEAR(r.f.heroAt().y, deck->position().y, 0.1f) << "the hero on it";

    r.f.hero->UpdatePosition({22, -1});  // off it
    r.f.w.StepSeconds(1);
    EXPECT_TRUE(lift->goingDown);
    EXPECT_EQ(chains->chainA->speed, 0);
    // 4.5 less one second at two units a second is 2.5.
    EXPECT_NEAR(deck->position().y, 2.5f, 0.1f) << "sinking at two a second";
    // Two more seconds would cover four units, but only three are left, so the deck has to stop by
    // itself at -0.5.
    r.f.w.StepSeconds(2);
    EXPECT_NEAR(deck->position().y, -0.5f, 0.11f);
    EXPECT_FALSE(lift->goingDown);

    // Left in the middle of the rise.
    r.HeroTo({15, -0.45f});
    // Long enough to be well on the way up, too short to reach the stop.
    r.f.w.StepSeconds(1.2);
    const float part = deck->position().y;
    EXPECT_GT(part, 1);
    r.f.hero->UpdatePosition({22, -1});
    r.f.w.StepFrames(3);
    EXPECT_EQ(chains->chainB->speed, 0);
    r.f.w.StepSeconds(0.5);
    EXPECT_LT(deck->position().y, part) << "sinks from where it was";
    const float sinking = deck->position().y;
    // Placed just above the deck's present height, as the deck goes on sinking and the hero has to
    // catch up with it.
    r.HeroTo({15, sinking + 0.02f});
    // The frame of contact is not fixed, so the loop waits for it, up to 30 frames.
    for (int i = 0; i < 30 && !lift->goingUp; ++i) r.f.w.StepFrames(1);  // falls onto the sinking platform
    EXPECT_TRUE(lift->goingUp) << "a new touch while sinking sends it up again at once";
    EXPECT_FALSE(lift->goingDown);
}

// Grabbed, the chain tells the hero its way and speed and carries the hero up at that speed.
TEST(MovingChain, CarriesTheHeroUp) {
    PlatformRoom r("Platforms/MovingChain", {15, -1});
    auto* chain = r.platform->GetComponent<MovableChainController>();
    EXPECT_FALSE(chain->chainCollider->enabled()) << "off until first grabbed";
    EXPECT_EQ(chain->chainAnimator->currentState(), "MoveUp");
    r.HeroTo({15, -1});
    r.f.w.StepFrames(3);
    EXPECT_TRUE(r.f.hero->playerIsOnMovableChain);
    EXPECT_EQ(r.f.hero->movableChainType, MovableChainType::Up);
    EXPECT_FLOAT_EQ(r.f.hero->chainSpeed, 3);
    EXPECT_TRUE(chain->chainCollider->enabled());
    // Taken after the grab, so the frames before it do not count towards the measured second.
    const float y0 = r.f.heroAt().y;
    r.f.w.StepSeconds(1);
    EXPECT_NEAR(r.f.heroAt().y - y0, 3, 0.1f) << "three units a second";
    r.f.w.StepSeconds(2);
    EXPECT_GT(r.f.heroAt().y, 3.5f) << "to the chain's top";
    // Three seconds at three units a second would bring the hero from -1 to about 8; staying under
    // 6.5 shows that the lift ends with the chain.
    EXPECT_LT(r.f.heroAt().y, 6.5f) << "and no further once off it";

    r.HeroTo({20, -1});  // let go
    r.f.w.StepFrames(3);
    // Wiped by hand so that the second grab has to set both values again; left over from the
    // first, they would satisfy the checks below.
    r.f.hero->playerIsOnMovableChain = false;
    r.f.hero->chainSpeed = 0;
    r.HeroTo({15, -1});
    r.f.w.StepFrames(3);
    EXPECT_TRUE(r.f.hero->playerIsOnMovableChain) << "grabbed again, the hero is told again";
    EXPECT_FLOAT_EQ(r.f.hero->chainSpeed, 3);
}
