/*
 * Pins down how the camera follows the hero within a room's bounds, and how scripted moves and
 * shakes act on top of that. The usual course is to build a hero and a camera, give the controller
 * a room, start a move or a shake, step frames and compare the camera with limits worked out by
 * hand. The view reaches 10 units to each side and 5.625 up and down, so a room from -2 to 20
 * keeps the camera's y between 3.625 and 14.375.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "game/core/GameSettings.h"
#include "game/world/CameraBackgroundController.h"

using namespace engine;
using namespace game;
using world_testing::HeroAndCamera;
using world_testing::Rect;

TEST(CameraController, MeasuresTheViewFromItsViewportCorners) {
    HeroAndCamera f;
    ASSERT_TRUE(f.controller->cameraSize);
    EXPECT_NEAR(f.controller->cameraSize->boundaryX.min, -10, 1e-4);
    EXPECT_NEAR(f.controller->cameraSize->boundaryX.max, 10, 1e-4);
    EXPECT_NEAR(f.controller->cameraSize->boundaryY.min, -5.625, 1e-4);
    EXPECT_NEAR(f.controller->cameraSize->boundaryY.max, 5.625, 1e-4);
    // Before any room, the start-up put it on the hero and left it there.
    EXPECT_NEAR(f.cam().x, f.heroAt().x, 1e-4);
    EXPECT_NEAR(f.cam().y, f.heroAt().y, 1e-4);
    EXPECT_FLOAT_EQ(f.cam().z, -10);
}

// The horizontal clamp in rooms about as wide as the view (20 units), the hero at x.
TEST(CameraController, RoomsNoWiderThanTheViewPlusOnePinTheCameraAndNarrowerOnesTakeTheUpperLimit) {
    struct Case {
        const char* what;
        float roomWidth, heroX, separationX, expectedX;
    };
    // The room starts at x = 0: minLimitClampX = 10, maxLimitClampX = width - 10.
    const Case cases[] = {
        {"pinned to the lower limit, wherever the hero is", 20.5f, 18, 0, 10},
        {"pinned, plus the separation", 20.5f, 2, 0.3f, 10.3f},
        {"pinned, the separation clamped", 20.5f, 2, 2, 10.5f},
        {"exactly one unit of play follows the hero", 21, 10.6f, 0, 10.6f},
        {"a wider room follows the hero", 40, 25, 0, 25},
        {"narrower than the view: the upper limit", 14, 1, 0, 4},
        {"narrower, pushed below the lower limit: the lower", 14, 1, -8, 10},
    };
    // At width 20.5 the limits are 10 and 10.5, less than one unit apart, so the camera starts
    // from 10 and not from the hero: 10 + 0.3 fits, 10 + 2 is cut to 10.5. At 21 they are 10 and
    // 11, and the hero's 10.6 is followed. At 14 they cross, lower 10 and upper 4, and the results
    // are those of a clamp that tests the lower limit first: 10 is not below 10 but is above 4,
    // giving 4; 10 - 8 = 2 is below 10, giving 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroAndCamera f;
        f.controller->separation = {c.separationX, 0};
        f.hero->UpdatePosition({c.heroX, -1});
        f.controller->SetBoundaries(Rect(0, c.roomWidth, -2, 20));
        f.w.StepFrames(2);
        EXPECT_NEAR(f.cam().x, c.expectedX, 1e-4);
    }
}

TEST(CameraController, KeepsItsHeightWhileTheHeroJumpsAndFollowsItOnLanding) {
    HeroAndCamera f;
    f.controller->SetBoundaries(Rect(-10, 30, -2, 40));  // tall: the camera follows vertically
    f.w.StepFrames(2);
    float y = f.cam().y;
    EXPECT_NEAR(y, -2 + 5.625f, 1e-4) << "the hero stands low: the bottom limit";
    f.hero->UpdatePosition({0, 12});  // dropped from high up: no ground until it lands
    f.w.StepFrames(1);
    float before = f.cam().y;
    bool landed = false;
    // The cap of 180 frames makes a hero who never lands fail the assertion below instead of
    // hanging the test. The landing frame is not compared, since the camera may move again from
    // then on.
    for (int i = 0; i < 180 && !landed; ++i) {
        f.w.StepFrames(1);
        landed = f.hero->playerIsOnGround;
        if (!landed) {
            EXPECT_FLOAT_EQ(f.cam().y, before) << "frame " << i;
        }
    }
    ASSERT_TRUE(landed);
    // A jump from the ground: the camera stays at the ground's height all the way.
    f.w.StepFrames(10);
    float ground = f.cam().y;
    f.w.Input().ScriptHold("Jump", true);
    float highest = f.heroAt().y;
    for (int i = 0; i < 60; ++i) {
        f.w.StepFrames(1);
        highest = std::max(highest, f.heroAt().y);
        EXPECT_FLOAT_EQ(f.cam().y, ground) << "frame " << i;
    }
    // Without this check a hero who never left the ground would pass too, as the camera would have
    // no reason to move. The ground is at y = -1.
    EXPECT_GT(highest, -1 + 2.5f) << "it did jump";
}

TEST(CameraController, AFrozenAxisNeverLeavesItsStartingPositionEvenAcrossRooms) {
    HeroAndCamera f({3, 4, -10});
    f.controller->freezeCameraX = true;
    f.controller->SetBoundaries(Rect(-10, 30, -2, 20));
    // This room would let an unfrozen camera follow the hero to x = 20, and the next one would
    // force it to at least 110.
    f.hero->UpdatePosition({20, -1});
    f.w.StepFrames(3);
    EXPECT_FLOAT_EQ(f.cam().x, 3);
    f.controller->SetBoundaries(Rect(100, 200, -2, 20));
    f.w.StepFrames(3);
    EXPECT_FLOAT_EQ(f.cam().x, 3);
    EXPECT_NE(f.cam().y, 4) << "only x is frozen";
}

// A move towards a target y outside the room's vertical range: the move to a target ends
// on x alone, the free move never does.
TEST(CameraController, AFreeMoveToATargetOutsideTheClampNeverEndsAndAMoveToATargetDoes) {
    struct Case {
        bool free;
        bool ends;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.free ? "free" : "to target");
        HeroAndCamera f;
        f.controller->SetBoundaries(Rect(-10, 30, -2, 20));  // camera y in [3.625, 14.375]
        f.w.StepFrames(1);
        // x = 12 lies within the room's camera range of 0 to 20, but y = 40 is cut to 14.375. A
        // move that waits for both axes can therefore never arrive, while one that looks at x
        // alone can.
        Vector2 target{12, 40};
        f.Run(c.free ? f.controller->StartMoveCameraToTargetFree(target) : f.controller->StartMoveCameraToTarget(target));
        EXPECT_TRUE(f.controller->movingCamera);
        float lastX = f.cam().x;
        // 600 frames are ten seconds, ample for this distance, so a coroutine still running
        // afterwards is taken as one that never ends.
        for (int i = 0; i < 600; ++i) {
            f.w.StepFrames(1);
            EXPECT_LE(f.cam().y, 14.375f + 1e-3) << "the motion goes to the clamped target";
            EXPECT_GE(f.cam().x, lastX - 1e-4) << "no overshoot back";
            lastX = f.cam().x;
        }
        EXPECT_EQ(f.runner->done, c.ends);
        EXPECT_NEAR(f.cam().x, 12, 0.1f);
        EXPECT_TRUE(f.controller->movingCamera) << "scripted until its owner stops it";
        f.controller->StopMoveCamera();
        f.w.StepFrames(1);
        EXPECT_NEAR(f.cam().x, 0, 1e-4) << "the follow is back at once";
    }
}

TEST(CameraController, ShakesForThePresetsTimeAndNotWhileScripted) {
    HeroAndCamera f;
    f.controller->SetBoundaries(Rect(-10, 30, -2, 20));
    f.w.StepFrames(2);
    float rest = f.cam().y;
    f.controller->mediumShake = true;  // the inspector trigger
    f.w.StepFrames(1);
    EXPECT_FALSE(f.controller->mediumShake);
    EXPECT_TRUE(f.controller->cameraIsShaking);
    EXPECT_EQ(f.controller->shakeFactor, Vector2(0, 1));
    float most = 0;
    // These 20 frames and the one before them cover 0.35 s of the 0.4 s shake; the 0.1 s stepped
    // afterwards goes past its end.
    for (int i = 0; i < 20; ++i) {
        f.w.StepFrames(1);
        most = std::max(most, std::fabs(f.cam().y - rest));
        EXPECT_FLOAT_EQ(f.cam().x, f.heroAt().x) << "vertical only";
    }
    EXPECT_GT(most, 1.0f);
    EXPECT_LE(most, 3.0f + 1e-4);
    f.w.StepSeconds(0.1);
    EXPECT_FALSE(f.controller->cameraIsShaking) << "0.4 s";
    EXPECT_EQ(f.controller->shakeVector, Vector3());
    EXPECT_FLOAT_EQ(f.cam().y, rest);

    // While a scripted move holds the camera, a shake shows nothing; its timer still runs.
    f.Run(f.controller->StartMoveCameraToTargetFree({f.cam().x, f.cam().y}));
    // The move's target is the camera's present place, so a change of height could only come from
    // the shake.
    f.controller->ShakeVerticalCameraHeavy();
    for (int i = 0; i < 10; ++i) {
        f.w.StepFrames(1);
        EXPECT_FLOAT_EQ(f.cam().y, rest);
    }
    f.w.StepSeconds(0.4);
    EXPECT_FALSE(f.controller->cameraIsShaking);
}

TEST(CameraController, AGlideIntoARoomPlacesTheCameraOnTheHeroClampedToThatRoomWithoutTakingItsBounds) {
    HeroAndCamera f;
    auto current = Rect(-10, 10, -2, 20);
    f.controller->SetBoundaries(current);
    f.w.StepFrames(2);
    f.hero->UpdatePosition({25, -1});
    f.Run(f.controller->StartMoveCameraToRoomSmoth(Rect(12, 60, -2, 20)));
    // No frame has been stepped since Run, so the placing happens in the coroutine's first
    // stretch. The new room allows x from 22 to 50, which takes in the hero's 25; the current room
    // would have held the camera at 0.
    EXPECT_NEAR(f.cam().x, 25, 1e-4) << "placed at once";
    EXPECT_NEAR(f.cam().y, -2 + 5.625f, 1e-4);
    f.w.StepFrames(3);
    EXPECT_TRUE(f.runner->done);
    EXPECT_TRUE(f.controller->movingCamera);
    EXPECT_TRUE(f.controller->BoundariesUpdated(current)) << "the current bounds stay";
}

TEST(CameraBackgroundController, HangsItsObjectOnTheCameraAfterASecond) {
    HeroAndCamera f;
    auto* background = f.w.Create("Background", {50, 50})->AddComponent<CameraBackgroundController>();
    background->offsetZ = 5;
    f.w.StepSeconds(0.9);
    EXPECT_EQ(background->transform()->parent(), nullptr);
    // Together with the 0.9 s above this makes 1.1 s, so the checks lie on either side of the
    // one-second delay.
    f.w.StepSeconds(0.2);
    EXPECT_EQ(background->transform()->parent(), f.camera->transform());
    EXPECT_EQ(background->transform()->localPosition(), Vector3(0, 0, 5));
}

// The player's shake setting scales the camera's shakes; off leaves the camera exactly still
// through the heaviest one.
TEST(CameraController, TheShakeSettingScalesAHeavyShakeAndOffLeavesTheCameraStill) {
    // The settings are shared and outlast this test, so the old values are copied here and written
    // back after the last case.
    const GameSettings saved = GameSettings::Current();
    struct Case {
        ScreenShake setting;
        float atLeast, atMost;  // how far the heavy shake moves the camera
    };
    for (Case c : {Case{ScreenShake::On, 1.0f, 3.0f}, Case{ScreenShake::Reduced, 0.3f, 0.9f},
                   Case{ScreenShake::Off, 0.0f, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.setting));
        GameSettings::Current().screenShake = c.setting;
        HeroAndCamera f;
        f.controller->SetBoundaries(Rect(-10, 30, -2, 20));
        f.w.StepFrames(2);
        const Vector3 rest = f.cam();
        f.controller->ShakeVerticalCameraHeavy();
        // Expected with the setting off as well: the shake still starts, and only its reach is
        // scaled. Reduced allows 0.3 to 0.9, three tenths of the full 1 to 3, and off allows
        // nothing.
        ASSERT_TRUE(f.controller->cameraIsShaking);
        float most = 0;
        for (int i = 0; i < 24; ++i) {
            f.w.StepFrames(1);
            most = std::max(most, std::fabs(f.cam().y - rest.y));
            EXPECT_FLOAT_EQ(f.cam().x, rest.x);
        }
        EXPECT_GE(most, c.atLeast);
        EXPECT_LE(most, c.atMost + 1e-4f);
    }
    GameSettings::Current() = saved;
}
