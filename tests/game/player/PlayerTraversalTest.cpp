/*
 * Takes the hero up and down a ladder, through doors and to a lever, and checks the state, speed
 * and animation at each stage. The ladder tests build a floor with a ladder beside a ledge and
 * steer with both axes, which hold their values until they are set again. The door tests hand the
 * hero's routines to a runner and step until it reports that they are done. Fake doors and levers
 * count how often the hero uses them.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "game/player/HeroInteractables.h"
#include "../world/WorldFixture.h"

using namespace engine;
using namespace game;
using world_testing::Box;

namespace {

// The test floor (ground at y = -1, a ledge on top at y = 3 from x = 4 to 10) with a ladder
// beside the ledge, from just above the ground to 0.9 above the ledge.
struct LadderFloor {
    world_testing::HeroAndCamera f;
    Transform* ladder = nullptr;
    LadderFloor() {
        // The box starts at -0.9 and is 4.8 high with its centre 2.4 up, so it reaches from -0.9
        // to 3.9, and from x = 3 to x = 4.
        ladder = Box(f.w, "Ladder", {3.5f, -0.9f}, {1, 4.8f}, {0, 2.4f}, "Ladder", true)->transform();
        // The start is 0.2 left of the ladder's line, so that the snap to 3.5 can be seen.
        f.hero->UpdatePosition({3.3f, -1});
        f.w.StepFrames(5);
    }
    PlayerController* hero() { return f.hero; }
    Rigidbody2D* body() { return f.hero->rigidbody2D.Get(); }
    Vector3 at() { return f.heroAt(); }
    Animator* animator() { return f.hero->animatorController->GetComponent<Animator>(); }
    // Sets both axes in one call, so that no earlier value is left on the other one.
    void Axes(float h, float v) {
        f.w.Input().ScriptAxis("Horizontal", h);
        f.w.Input().ScriptAxis("Vertical", v);
    }
    // Up until the hero hangs clear of the ground.
    void ClimbUp(double seconds) {
        Axes(0, 1);
        f.w.StepSeconds(seconds);
    }
};

}  // namespace

TEST(PlayerLadders, UpAndRightTogetherDoNotStartAClimbUpAloneDoesAndSnapsToTheLadder) {
    LadderFloor l;
    l.Axes(1, 1);
    l.f.w.StepFrames(3);
    EXPECT_FALSE(l.hero()->playerIsClimbing);
    l.Axes(0, 1);
    l.f.w.StepFrames(1);
    EXPECT_TRUE(l.hero()->playerIsClimbing);
    EXPECT_TRUE(l.body()->isKinematic());
    EXPECT_FALSE(l.hero()->canMove);
    l.f.w.StepFrames(1);
    EXPECT_FLOAT_EQ(l.at().x, 3.5f) << "on the ladder's line";
    l.f.w.StepSeconds(0.5);
    // The body is kinematic while climbing, so the speed is exactly what the climb sets.
    EXPECT_NEAR(l.body()->velocity().y, 3, 1e-4) << "climbSpeed, no gravity added";
    EXPECT_EQ(l.animator()->currentState(), "Climb");
}

// Leaving at the top plays the climb-over only when both probes touched the ladder on the way.
TEST(PlayerLadders, FinishClimbOnlyAfterBothProbesTouched) {
    struct Case {
        const char* what;
        Vector2 start;
        bool finishClimb;
        double standsAfter;  // seconds until the hero may walk again
    };
    // The first path runs the whole length of the ladder, so both probes meet it. The second
    // starts on the ledge at y = 3, with just 0.9 of the ladder left above it, and goes off the
    // top before both have touched.
    const Case cases[] = {
        {"climbed from the bottom to the top", {3.3f, -1}, true, 0.4},
        {"entered at the top end, then up", {4.1f, 3}, false, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LadderFloor l;
        l.hero()->UpdatePosition(c.start);
        l.f.w.StepFrames(5);
        l.Axes(0, 1);
        // Up until the hero has left the ladder (its finishing keeps it from walking).
        bool climbed = false;
        // Stops once a climb has both begun and ended, and gives up after 600 frames, which is ten
        // seconds.
        for (int i = 0; i < 600 && !(climbed && !l.hero()->playerIsClimbing); ++i) {
            l.f.w.StepFrames(1);
            // A short climb may begin and end within one step and so not be seen as climbing. The
            // bar on walking that follows it counts as well.
            climbed |= l.hero()->playerIsClimbing || !l.hero()->canMove;
        }
        ASSERT_TRUE(climbed);
        ASSERT_FALSE(l.hero()->playerIsClimbing) << "it left the ladder at the top";
        ASSERT_FALSE(l.hero()->canMove);
        l.Axes(0, 0);  // held on, up would take the ladder again at once
        EXPECT_FALSE(l.body()->isKinematic());
        EXPECT_EQ(l.animator()->currentState() == "FinishClimb", c.finishClimb) << l.animator()->currentState();
        // The flag is cleared on leaving, so that the next climb has to earn its finish anew.
        EXPECT_FALSE(l.hero()->canFinishClimb);
        int waited = 0;
        while (waited < 60 && !l.hero()->canMove) l.f.w.StepFrames(1), ++waited;
        // The frames waited become seconds: 24 frames are 0.4 s and 6 are 0.1 s, each allowed to
        // be off by one and a half frames.
        EXPECT_NEAR(waited / 60.0, c.standsAfter, 1.5 / 60);
    }
}

TEST(PlayerLadders, HoldingJumpAndDownSlidesAtClimbSpeedPlusThreeUntilJumpIsReleased) {
    LadderFloor l;
    // At 3 units a second this lifts the hero by about 3.6 units at most, still below the top of
    // the ladder.
    l.ClimbUp(1.2);
    ASSERT_TRUE(l.hero()->playerIsClimbing);
    l.Axes(0, -1);
    l.f.w.Input().ScriptHold("Jump", true);
    // The slide gets two frames to begin, so that the distance below is measured at full speed.
    l.f.w.StepFrames(2);
    EXPECT_TRUE(l.hero()->playerIsClimbing) << "a jump press without sideways input stays on the ladder";
    EXPECT_TRUE(l.hero()->playerIsSlidingOnRope);
    float y0 = l.at().y;
    l.f.w.StepFrames(6);
    // Six frames are a tenth of a second, so the distance times ten is the speed: 0.6 units come
    // to 6, which is the climb's 3 plus 3.
    EXPECT_NEAR((y0 - l.at().y) * 10, l.hero()->climbSpeed + 3, 1e-3) << "units per second";
    l.f.w.Input().ScriptHold("Jump", false);
    l.f.w.StepFrames(1);
    EXPECT_FALSE(l.hero()->playerIsSlidingOnRope);
    EXPECT_FLOAT_EQ(l.hero()->slidingRopeSpeed, 0);
    // Down is still held, so the hero goes on at the plain climbing speed with nothing of the
    // slide left over.
    EXPECT_NEAR(l.body()->velocity().y, -l.hero()->climbSpeed, 1e-4) << "stopped at once";
}

TEST(PlayerLadders, SidewaysInTheAirHangsStillAndJumpingSidewaysLeaves) {
    LadderFloor l;
    l.ClimbUp(1.2);
    ASSERT_TRUE(l.hero()->playerIsClimbing);
    l.Axes(-1, 0);
    l.f.w.StepFrames(1);
    Vector3 hang = l.at();
    l.f.w.StepSeconds(0.5);
    // Compared exactly: half a second without up or down must not let the hero drift at all.
    EXPECT_EQ(l.at(), hang);
    EXPECT_TRUE(l.hero()->playerIsClimbing);
    EXPECT_FLOAT_EQ(l.animator()->speed, 0) << "paused";
    l.f.w.Input().ScriptTap("Jump");
    l.f.w.StepFrames(1);
    EXPECT_FALSE(l.hero()->playerIsClimbing);
    EXPECT_FALSE(l.body()->isKinematic());
    // The axis still points left, so the jump goes that way with the ladder's own sideways force.
    EXPECT_NEAR(l.body()->velocity().x, -l.hero()->jumpForceFromLadder.x, 1e-3);
    EXPECT_EQ(l.animator()->currentState(), "Jump");
    l.f.w.StepFrames(3);
    EXPECT_GT(l.at().y, hang.y) << "off and up";
}

TEST(PlayerDoors, MoveToTargetWalksTheHeroAndStopsIdleWithinATenthOrAtOnce) {
    // The long distance is walked, while 0.05 is already within the tenth that counts as arrived.
    for (float distance : {4.0f, 0.05f}) {
        SCOPED_TRACE(distance);
        world_testing::HeroAndCamera f;
        f.hero->SetIsControlable(false);
        float x0 = f.heroAt().x;
        f.Run(f.hero->MoveToTarget({x0 + distance, -1}));
        // The limit of 300 frames ends the loop if the walk does not. At the hero's 5 units a
        // second, 4 units take about 48.
        int frames = 0;
        while (!f.runner->done && frames < 300) f.w.StepFrames(1), ++frames;
        ASSERT_TRUE(f.runner->done);
        EXPECT_NEAR(f.heroAt().x, x0 + distance, 0.1f);
        EXPECT_EQ(f.hero->animatorController->GetComponent<Animator>()->currentState(), "Idle");
        if (distance < 0.1f) EXPECT_LE(frames, 2) << "already there: stops at once";
        else EXPECT_NEAR(frames / 60.0, distance / f.hero->walkSpeed, 0.05);
    }
}

TEST(PlayerDoors, EnterDoorFadesOutAndExitDoorFadesInAndGivesControlBack) {
    world_testing::HeroAndCamera f;
    SpriteRenderer* sprite = f.hero->GetComponentInChildren<SpriteRenderer>();
    ASSERT_TRUE(f.hero->spriteFadeEffect);
    f.Run(f.hero->EnterDoor());
    EXPECT_TRUE(f.hero->playerIsEnteringDoor);
    f.w.StepSeconds(0.7);
    EXPECT_TRUE(f.runner->done);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    // The runner is used twice, so its flag is cleared first; otherwise the later check could pass
    // on the first routine's result.
    f.runner->done = false;
    f.Run(f.hero->ExitDoor());
    // Read with no frame stepped in between, so the first part of the routine has already run as
    // it was started.
    EXPECT_FALSE(f.hero->isControlable);
    EXPECT_FALSE(f.hero->playerIsEnteringDoor);
    f.w.StepSeconds(0.7);
    EXPECT_TRUE(f.runner->done);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    EXPECT_TRUE(f.hero->isControlable && f.hero->canMove && f.hero->canUsePowerUp);
}

namespace {

// Stand-ins for a floor door and a lever in front of the hero.
class FakeDoor : public Component, public IHeroDoor {
public:
    int opened = 0;
    void OpenDoor() override { ++opened; }
};
class FakeLever : public Component, public IHeroLever {
public:
    int moved = 0;
    void MoveLever() override { ++moved; }
};

}  // namespace

TEST(PlayerDoors, UpInFrontOfAFloorDoorOpensItAndThePowerUpButtonPullsALever) {
    world_testing::HeroAndCamera f;
    Vector3 at = f.heroAt();
    // The box reaches from 0.2 to 0.8 right of the hero. Door and lever share this one object, and
    // the hero tells them apart by the interface they offer.
    BoxCollider2D* thing = Box(f.w, "Thing", {at.x + 0.5f, at.y}, {0.6f, 2}, {0, 1}, "Interactable", true);
    auto* door = thing->gameObject()->AddComponent<FakeDoor>();
    auto* lever = thing->gameObject()->AddComponent<FakeLever>();
    f.w.StepFrames(1);
    EXPECT_EQ(door->opened, 0) << "nothing without up";
    f.w.Input().ScriptAxis("Vertical", 1);
    f.w.StepFrames(1);
    EXPECT_EQ(door->opened, 1);
    // Up is let go before the lever is pulled, so that the door is not asked for in the same
    // frame.
    f.w.Input().ScriptAxis("Vertical", 0);
    f.w.Input().ScriptTap("Attack");
    f.w.StepFrames(1);
    EXPECT_EQ(lever->moved, 1);
    EXPECT_TRUE(f.hero->playerIsUsingLever);
    EXPECT_FALSE(f.hero->canMove);
    EXPECT_EQ(f.hero->animatorController->GetComponent<Animator>()->currentState(), "UseLever");
    f.w.Input().ScriptTap("Attack");
    f.w.StepFrames(1);
    EXPECT_EQ(lever->moved, 1) << "not again while the hero is at it";
    // One second is enough for the pull to end and for walking to be allowed again.
    f.w.StepSeconds(1);
    EXPECT_FALSE(f.hero->playerIsUsingLever);
    EXPECT_TRUE(f.hero->canMove);
}
