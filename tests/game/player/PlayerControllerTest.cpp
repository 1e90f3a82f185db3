#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/render/Animator.h"
#include "game/core/GameManager.h"
#include "game/player/JoysticksUIController.h"
#include "game/player/PlayerController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// A floor with the hero standing on it, ready to be driven by scripted input.
struct HeroFloor {
    TestWorld w;
    PlayerController* hero = nullptr;
    HeroFloor() {
        // With a null backend the silent one stands in, and its list of played clips is what the
        // footsteps test counts.
        Audio::SetBackend(nullptr);
        // A constructor cannot use the ASSERT macros, which need to return from a void function,
        // so a failed load is reported here and the run goes on.
        EXPECT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
        hero = PlayerController::instance();
        EXPECT_NE(hero, nullptr);
        w.StepSeconds(0.5);  // settle on the ground
    }
    Rigidbody2D* body() { return hero->rigidbody2D.Get(); }
    float y() { return hero->transform()->position().y; }
    std::string animation() { return hero->animatorController->GetComponent<Animator>()->currentState(); }
};

// Returns how far the hero rises above its starting height within two seconds. A tap is a hold
// released after one frame; otherwise the button stays down for the whole flight. The apex starts
// at the ground height, so the result is zero when no jump happens.
float ApexOfJump(bool holdJump) {
    HeroFloor f;
    float ground = f.y();
    f.w.Input().ScriptHold("Jump", true);
    f.w.StepFrames(1);
    if (!holdJump) f.w.Input().ScriptHold("Jump", false);
    float apex = ground;
    for (int i = 0; i < 120; ++i) {
        f.w.StepFrames(1);
        apex = std::max(apex, f.y());
    }
    return apex - ground;
}

}  // namespace

TEST(PlayerController, JumpsOnlyFromTheGroundAndNotAgainForAFifthOfASecond) {
    HeroFloor f;
    ASSERT_TRUE(f.hero->playerIsOnGround);
    float ground = f.y();
    f.w.Input().ScriptTap("Jump");
    f.w.StepFrames(1);
    EXPECT_FALSE(f.hero->playerIsOnGround);
    EXPECT_FALSE(f.hero->canCheckGround);
    f.w.StepFrames(2);
    EXPECT_GT(f.body()->velocity().y, 5.0f);
    // A second press in the air changes nothing.
    float vy = f.body()->velocity().y;
    f.w.Input().ScriptTap("Jump");
    f.w.StepFrames(1);
    // Gravity alone lowers the upward speed from one frame to the next, while a second jump would
    // raise it again.
    EXPECT_LT(f.body()->velocity().y, vy);
    // Four frames have passed since the press, the first being the take-off. Eight more make
    // eleven after take-off, one short of the twelve that are needed.
    f.w.StepFrames(8);
    EXPECT_FALSE(f.hero->canCheckGround);
    f.w.StepFrames(1);  // 12 frames (0.2 s) after take-off the ground check comes back
    EXPECT_TRUE(f.hero->canCheckGround);
    // The hero is still well above the floor, so the check came back by time and not because of a
    // landing.
    EXPECT_GT(f.y(), ground + 0.5f);
    f.w.StepSeconds(2);
    EXPECT_TRUE(f.hero->playerIsOnGround);
    EXPECT_NEAR(f.y(), ground, 0.02f);
}

TEST(PlayerController, ReleasingJumpEarlyGivesALowerApex) {
    float held = ApexOfJump(true);
    float tapped = ApexOfJump(false);
    EXPECT_GT(held, 1.0f);
    EXPECT_LT(tapped, held * 0.75f) << "held " << held << " tapped " << tapped;
    // The lower bound keeps a tap a real jump and not a hop that is cut off at once.
    EXPECT_GT(tapped, 0.2f);
}

// The hero's reach, which every gap and ledge of a floor is built against: a held jump's
// apex and the gap it crosses running at full speed (take-off to landing at the same height).
// An assist that slows the game shortens each frame and each physics step, so the reach must
// come out the same at 60 % as at full speed, or a floor built for one is broken at the other.
struct Reach {
    float apex = 0, gap = 0;
};
Reach MeasureReach(double speed) {
    HeroFloor f;
    f.w.world().SetGameSpeed(speed);
    f.w.Input().ScriptAxis("Horizontal", -1);  // away from the ledge over the start
    f.w.StepSeconds(0.3 / speed);               // up to full walking speed
    float ground = f.y(), x0 = f.hero->transform()->position().x;
    f.w.Input().ScriptHold("Jump", true);
    Reach r;
    for (int i = 0; i < 600; ++i) {
        f.w.StepFrames(1);
        r.apex = std::max(r.apex, f.y() - ground);
        if (i > 5 && f.y() <= ground + 0.01f) break;
    }
    r.gap = x0 - f.hero->transform()->position().x;
    return r;
}

TEST(PlayerController, TheReachFloorsAreBuiltOnHoldsAtEveryGameSpeed) {
    Reach full = MeasureReach(1.0);
    // Floors ask for at most a 5-unit gap and a 2.5-unit step: 80 % of the reach.
    EXPECT_GE(full.apex, 2.5f / 0.8f) << "a held jump no longer clears the floors' steps";
    EXPECT_GE(full.gap, 5.0f / 0.8f - 0.3f) << "a running jump no longer crosses the floors' gaps";
    Reach slow = MeasureReach(0.6);
    std::printf("reach: held apex %.2f, running gap %.2f at full speed; %.2f, %.2f at 60%%\n", full.apex,
                full.gap, slow.apex, slow.gap);
    EXPECT_NEAR(slow.apex, full.apex, full.apex * 0.03f);
    EXPECT_NEAR(slow.gap, full.gap, full.gap * 0.03f);
}

TEST(PlayerController, WalksFacesAndKeepsTheLastFacing) {
    HeroFloor f;
    float x0 = f.hero->transform()->position().x;
    f.w.Input().ScriptAxis("Horizontal", -1);
    f.w.StepSeconds(1);
    // One second at 5 units a second gives 5 units; the tolerance leaves room for the start of the
    // walk.
    EXPECT_NEAR(f.hero->transform()->position().x, x0 - 5, 0.2f);
    EXPECT_FALSE(f.hero->playerIsLookingRight);
    EXPECT_EQ(f.animation(), "Walk");
    f.w.Input().ScriptAxis("Horizontal", 0);
    f.w.StepFrames(2);
    EXPECT_FALSE(f.hero->playerIsLookingRight) << "the last non-zero input still decides";
    // The facing turns the transform itself, so its right axis points to -x and not just the
    // picture is mirrored.
    EXPECT_NEAR(f.hero->transform()->right().x, -1, 1e-4);
    EXPECT_EQ(f.animation(), "Idle");
    f.hero->PlayAnimation(AnimationId::Crouch);
    // The collider shrinks inside PlayAnimation, with no frame in between.
    EXPECT_FLOAT_EQ(f.hero->capsuleCollider2D->size.y, PlayerController::colliderCrouchSizetY);
    f.w.StepFrames(1);  // both axes at rest: Idle and the standing collider again
    EXPECT_FLOAT_EQ(f.hero->capsuleCollider2D->offset.y, 0.79f);
    EXPECT_FLOAT_EQ(f.hero->capsuleCollider2D->size.y, 1.66f);
    // Half speed for half input.
    f.w.Input().ScriptAxis("Horizontal", 0.5f);
    f.w.StepFrames(2);
    EXPECT_NEAR(f.body()->velocity().x, 2.5f, 1e-4);
    EXPECT_TRUE(f.hero->playerIsLookingRight);
}

TEST(PlayerController, FootstepsAtMostEveryThirtyFourHundredthsOfASecond) {
    HeroFloor f;
    // The test names the clips itself, so that steps can be told from jumps in the list of played
    // sounds.
    f.hero->walkSfx.path = "Sounds/step.wav";
    f.hero->jumpSfx.path = "Sounds/jump.wav";
    f.w.Input().ScriptAxis("Horizontal", 1);
    // 0.34 s is 20.4 frames, so a step has to wait for the 21st. The steps fall on frames 0, 21
    // and 42, and a fourth would need frame 63, past the 61 or so stepped here.
    f.w.StepSeconds(1.02);  // steps at 0, 0.35, 0.70 (21 frames apart)
    int steps = 0;
    for (const auto& p : Audio::Silent()->played) steps += p.clip == "Sounds/step.wav";
    EXPECT_EQ(steps, 3);
}

TEST(PlayerController, WhileNotControllableFallsUnderPlainGravityAndReadsNothing) {
    HeroFloor f;
    // Half a second of free fall covers about 1.2 units, so from a height of 6 the hero does not
    // reach the floor while its speed is measured.
    f.hero->UpdatePosition({0, 6});
    f.hero->SetIsControlable(false);
    EXPECT_EQ(f.animation(), "Idle");
    f.w.Input().ScriptAxis("Horizontal", 1);
    f.w.StepFrames(30);
    EXPECT_FLOAT_EQ(f.hero->movementDirection.x, 0);
    EXPECT_NEAR(f.hero->transform()->position().x, 0, 1e-4);
    // Plain gravity for half a second: v = g t, no fall multiplier.
    EXPECT_NEAR(f.body()->velocity().y, -9.81f * 0.5f, 0.05f);
    f.hero->SetIsControlable(true);
    f.w.StepFrames(1);
    // After 31 frames plain gravity would give about -5.07. The speed has to be below about -5.17,
    // which takes the extra pull.
    EXPECT_LT(f.body()->velocity().y, -9.81f * (0.5f + 1.0f / 60) - 0.1f) << "multipliers are back";
}

TEST(PlayerController, ASecondHeroInAReloadedSceneGivesWayWithoutInitialising) {
    HeroFloor f;
    Ref<PlayerController> first = f.hero;
    // The value marks the first hero: if the reload had set it up again or put another in its
    // place, 7 would not be there at the end.
    f.hero->health = 7;
    ASSERT_TRUE(f.w.LoadScene("TestFloor"));
    // One frame lets the removal of the second hero take effect before the heroes are counted.
    f.w.StepFrames(1);
    EXPECT_EQ(f.w.world().FindObjectsOfType<PlayerController>().size(), 1u);
    EXPECT_EQ(PlayerController::instance(), first.Get());
    EXPECT_EQ(first->health, 7);
}

TEST(PlayerController, OnAndroidTheTouchKitDrivesTheHero) {
    // The platform is forced before the scene is loaded, since the touch controls must be there
    // once the floor is up.
    Application::ForcePlatform(RuntimePlatform::Android);
    {
        HeroFloor f;
        ASSERT_NE(JoysticksUIController::instance(), nullptr);  // as the game manager shows them on a floor
        f.w.Input().ScriptAxis("Horizontal", 1);  // the keyboard is not read
        // A touch on the right edge of the joystick, and one on the jump button.
        f.w.Input().PointerEvent(1, {0.14f + 0.16f * 9 / 16, 0.78f}, true);
        f.w.StepFrames(2);
        EXPECT_NEAR(f.hero->movementDirection.x, 1, 1e-3);
        EXPECT_NEAR(f.body()->velocity().x, 5, 1e-2);
        // The same pointer slides to half the radius on the left, 0.14 - 0.045 = 0.095, which
        // gives -0.5.
        f.w.Input().PointerEvent(1, {0.14f - 0.08f * 9 / 16, 0.78f}, true);
        f.w.StepFrames(2);
        EXPECT_NEAR(f.hero->movementDirection.x, -0.5f, 1e-3) << "analogue: half way, half speed";
        // A second pointer presses jump while the first still holds the joystick, so both have to
        // be followed at once.
        f.w.Input().PointerEvent(2, {0.9f, 0.8f}, true);
        f.w.StepFrames(1);
        EXPECT_FALSE(f.hero->playerIsOnGround);
        EXPECT_TRUE(f.hero->jumpingPressed);
    }
    // Given back once the world above is gone, so that later tests run on the real platform.
    Application::ForcePlatform(std::nullopt);
}

TEST(PlayerController, ARecordedRunReplaysBitForBit) {
    std::string file = ::testing::TempDir() + "nightspire-run.rec";
    auto run = [&](bool record) {
        HeroFloor f;
        if (record) {
            EXPECT_TRUE(f.w.Input().StartRecording(file, {.seed = 99, .scene = "Tests/HeroFloor"}));
            Random::InitState(99);
            const float pattern[] = {1, 1, 0.3f, -1, 0, 1};
            for (int i = 0; i < 240; ++i) {
                f.w.Input().ScriptAxis("Horizontal", pattern[(i / 20) % 6]);
                f.w.Input().ScriptHold("Jump", (i / 37) % 2 == 1);
                f.w.StepFrames(1);
            }
        } else {
            RecordingHeader header;
            EXPECT_TRUE(f.w.Input().StartReplay(file, &header));
            Random::InitState(header.seed);
            f.w.StepFrames(240);
            EXPECT_TRUE(f.w.Input().replayFinished());
        }
        Vector3 p = f.hero->transform()->position();
        Vector2 v = f.body()->velocity();
        return std::array<float, 4>{p.x, p.y, v.x, v.y};
    };
    auto recorded = run(true);
    auto replayed = run(false);
    EXPECT_EQ(std::memcmp(recorded.data(), replayed.data(), sizeof(recorded)), 0)
        << recorded[0] << "," << recorded[1] << " vs " << replayed[0] << "," << replayed[1];
    std::remove(file.c_str());
}
