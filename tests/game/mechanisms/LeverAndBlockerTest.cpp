/*
 * Throws levers and checks what happens to the blockers and chain saws they list, with the timing
 * between the two. A throw plays its clip and sound at once, waits a second, then switches each
 * listed mechanism and flips the lever. A blocker is busy for a second after a switch, which can
 * hold back a lever that lists it. The tests step the world to just before and just after these
 * moments and read states, barrier height and sound counts. Most use a room built from templates;
 * the last has the hero do it through input.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/audio/AudioManager.h"
#include "game/hazards/ChainSawController.h"
#include "game/mechanisms/BlockerMechanism.h"
#include "game/mechanisms/LeverController.h"
#include "../combat/CombatFixtures.h"
#include "../world/WorldFixture.h"

using namespace engine;
using namespace game;
using combat_test::TimesPlayed;
using testing_support::TestWorld;

namespace {

// A lever from its template driving the placed mechanisms, in a room of its own.
struct LeverRoom {
    TestWorld w;
    // These point into objects owned by w, which is declared first and so exists before the
    // constructor body fills them.
    LeverController* lever = nullptr;
    BlockerMechanism* blocker = nullptr;
    ChainSawController* saw = nullptr;

    explicit LeverRoom(ChainSawState sawAt = ChainSawState::TurnOff) {
        Audio::SetBackend(nullptr);
        lever = w.Instantiate("Mechanisms/Lever", {0, 0})->GetComponent<LeverController>();
        blocker = w.Instantiate("Mechanisms/Blocker", {4, 0})->GetComponent<BlockerMechanism>();
        saw = w.Instantiate("Hazards/ChainSaw", {8, 0})->GetComponent<ChainSawController>();
        saw->chainSawState = sawAt;  // as a map would place it, before its first frame
        // The list replaces whatever the template held. It is set before the first frame, so
        // start-up already sees the final wiring.
        lever->mechanisms = {blocker->gameObject(), saw->gameObject()};
        w.StepFrames(1);
    }
    std::string LeverClip() const { return lever->GetComponent<Animator>()->currentState(); }
    // The height is local to the blocker, so 0 is raised and -3 is sunk wherever the blocker is
    // placed.
    float BarrierY() const { return blocker->transform()->Find("Barrier")->localPosition().y; }
    bool SawRuns() const { return saw->transform()->Find("Blade/Damage")->gameObject()->activeSelf(); }
    // A running loop is an entry in the audio manager's list, keyed by the saw's instance id as
    // text. Looking for the id tells this saw's loop from others, and the entry has to be gone
    // once the saw stops.
    bool SawSounds() const {
        AudioManager* audio = AudioManager::instance();
        std::string id = std::to_string(saw->gameObject()->GetInstanceID());
        for (const AudioLoopData& d : audio->audioLoops)
            if (d.instanceId == id) return true;
        return false;
    }
};

}  // namespace

// Right starts the saws and switches the blocker; left stops the saws and switches it back.
TEST(LeverAndBlocker, OneLeverDrivesABlockerAndAChainSawTogether) {
    LeverRoom r;
    EXPECT_FALSE(r.SawRuns()) << "a saw placed off starts still";
    EXPECT_FALSE(r.SawSounds()) << "and silent";
    EXPECT_FLOAT_EQ(r.BarrierY(), 0) << "placed raised";

    r.lever->MoveLever();
    EXPECT_EQ(r.LeverClip(), "MoveRight");
    EXPECT_EQ(TimesPlayed("Sounds/lever_pull.wav"), 1);
    // The two steps straddle the one-second wait: at 0.9 s nothing may have changed, at 1.1 s
    // blocker, saw and lever must all have.
    r.w.StepSeconds(0.9);
    EXPECT_EQ(r.blocker->blockerMechanismState, BlockerMechanismState::IdleRise) << "nothing before the second is out";
    EXPECT_FALSE(r.SawRuns());
    r.w.StepSeconds(0.2);
    EXPECT_EQ(r.blocker->blockerMechanismState, BlockerMechanismState::Hide);
    EXPECT_EQ(TimesPlayed("Sounds/blocker_move.wav"), 1);
    EXPECT_TRUE(r.SawRuns());
    EXPECT_TRUE(r.SawSounds());
    EXPECT_FALSE(r.lever->movingLever);
    r.w.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(r.BarrierY(), -3) << "sunk into the floor, collider and all";
    EXPECT_TRUE(r.blocker->canMove);

    r.lever->MoveLever();
    EXPECT_EQ(r.LeverClip(), "MoveLeft");
    // Long enough for the lever's second and the barrier's whole way back up.
    r.w.StepSeconds(2.5);
    EXPECT_EQ(r.blocker->blockerMechanismState, BlockerMechanismState::Rise);
    EXPECT_FLOAT_EQ(r.BarrierY(), 0);
    EXPECT_FALSE(r.SawRuns());
    EXPECT_FALSE(r.SawSounds());
}

TEST(LeverAndBlocker, AThrowDuringAThrowDoesNothingAndPlaysNoSound) {
    LeverRoom r;
    r.lever->MoveLever();
    r.w.StepSeconds(0.5);
    r.lever->MoveLever();
    EXPECT_EQ(TimesPlayed("Sounds/lever_pull.wav"), 1);
    // This reaches 2.5 s after the first throw. Had the second throw been queued instead of
    // dropped, its switch would have come by about 2 s and the blocker would have sounded twice.
    r.w.StepSeconds(2);
    EXPECT_EQ(TimesPlayed("Sounds/blocker_move.wav"), 1) << "the blocker was switched once";
    // A second flip would have put the flag back to false. The flag is true after a throw whose
    // clip is MoveRight, so do not read it as the side the handle was just moved to.
    EXPECT_TRUE(r.lever->leftPosition) << "and the lever flipped once";
    r.lever->MoveLever();
    EXPECT_EQ(TimesPlayed("Sounds/lever_pull.wav"), 2) << "once the throw is over it can be thrown again";
}

// The wait belongs to the lever and not to its mechanisms: with an empty list it is still moving
// at 0.5 s and done by 1.1 s. The blocker is in the room but no longer listed, so it stays
// untouched.
TEST(LeverAndBlocker, ALeverWithNoMechanismsStillAnimatesWaitsAndFlips) {
    LeverRoom r;
    r.lever->mechanisms.clear();
    r.lever->MoveLever();
    r.w.StepSeconds(0.5);
    EXPECT_TRUE(r.lever->movingLever);
    r.w.StepSeconds(0.6);
    EXPECT_FALSE(r.lever->movingLever);
    EXPECT_TRUE(r.lever->leftPosition);
    EXPECT_EQ(r.blocker->blockerMechanismState, BlockerMechanismState::IdleRise);
}

// A busy blocker holds a second lever back by one frame, and is switched anyway a second later.
TEST(LeverAndBlocker, ABusyBlockerDelaysASecondLeverOneFrame) {
    LeverRoom r;
    auto* other = r.w.Instantiate("Mechanisms/Lever", {-4, 0})->GetComponent<LeverController>();
    other->mechanisms = {r.blocker->gameObject()};
    // Gives the second lever a frame to start up before it is thrown.
    r.w.StepFrames(1);
    r.lever->MoveLever();
    // The first lever switches the blocker at about 1 s, so at 1.05 s the blocker has only just
    // begun its busy second.
    r.w.StepSeconds(1.05);
    ASSERT_FALSE(r.blocker->CanMoveMechanism()) << "hiding";
    other->MoveLever();
    EXPECT_TRUE(other->movingLever);
    EXPECT_EQ(other->GetComponent<Animator>()->currentState(), "Idle") << "held back this frame";
    // One frame later the clip starts although the blocker is still busy until about 2 s: the
    // lever waits a single frame and does not poll until the blocker is free.
    r.w.StepFrames(1);
    EXPECT_EQ(other->GetComponent<Animator>()->currentState(), "MoveRight");
    r.w.StepSeconds(1.1);
    // Both levers were thrown to the right, yet the first hid the blocker and the second raised
    // it. The blocker toggles on each order and ignores the side.
    EXPECT_EQ(r.blocker->blockerMechanismState, BlockerMechanismState::Rise) << "either side switches it";
    EXPECT_EQ(TimesPlayed("Sounds/blocker_move.wav"), 2);
}

// Switched again while it still moves, the blocker turns at once and is busy for a whole
// second from then, not until the first move's second ends.
TEST(LeverAndBlocker, ABlockerSwitchedWhileMovingTurnsAndStaysBusyItsFullSecond) {
    LeverRoom r;
    // The blocker is driven directly, without a lever, so there is no one-second wait and the
    // state changes within the call.
    r.blocker->LeverIsInLeftState();
    EXPECT_EQ(r.blocker->blockerMechanismState, BlockerMechanismState::Hide);
    r.w.StepSeconds(0.5);
    EXPECT_LT(r.BarrierY(), -0.5f) << "on its way down";
    r.blocker->LeverIsInRightState();
    EXPECT_EQ(r.blocker->blockerMechanismState, BlockerMechanismState::Rise);
    // The first switch's second would have ended at 1.0 s and the second's ends at 1.5 s. At 1.25
    // s only a timer restarted by the second switch still says busy; at 1.6 s it must be free.
    r.w.StepSeconds(0.75);
    EXPECT_FALSE(r.blocker->CanMoveMechanism()) << "1.25 s after the first switch, 0.75 s after the second";
    r.w.StepSeconds(0.35);
    EXPECT_TRUE(r.blocker->CanMoveMechanism());
    EXPECT_FLOAT_EQ(r.BarrierY(), 0) << "ends raised";
}

// Both entries are served in the same throw, so the blocker is told to hide and at once to rise.
// It ends in Rise and not in the IdleRise it was placed in, which with the two sounds shows that
// it was switched twice and not skipped.
TEST(LeverAndBlocker, ALeverListingTheSameBlockerTwiceLeavesItWhereItWas) {
    LeverRoom r;
    r.lever->mechanisms = {r.blocker->gameObject(), r.blocker->gameObject()};
    r.lever->MoveLever();
    r.w.StepSeconds(2.5);
    EXPECT_EQ(r.blocker->blockerMechanismState, BlockerMechanismState::Rise);
    EXPECT_FLOAT_EQ(r.BarrierY(), 0);
    EXPECT_EQ(TimesPlayed("Sounds/blocker_move.wav"), 2);
}

// The raised blocker stands in the hero's way; the hero's power-up button in front of the lever
// throws it, and once the blocker has sunk the hero walks on.
TEST(LeverAndBlocker, TheHeroPullsTheLeverAndWalksOnWhereTheBlockerStood) {
    // The blocker is 3 units to the left and the lever 2.3, so a hero stopped by the barrier is
    // standing at the lever and can use it without further positioning.
    world_testing::HeroAndCamera f;
    Vector3 at = f.heroAt();
    auto* lever = f.w.Instantiate("Mechanisms/Lever", {at.x - 2.3f, at.y})->GetComponent<LeverController>();
    auto* blocker = f.w.Instantiate("Mechanisms/Blocker", {at.x - 3, at.y})->GetComponent<BlockerMechanism>();
    lever->mechanisms = {blocker->gameObject()};
    f.w.Input().ScriptAxis("Horizontal", -1);
    f.w.StepSeconds(1);
    f.w.Input().ScriptAxis("Horizontal", 0);
    f.w.StepFrames(2);
    EXPECT_GT(f.heroAt().x, at.x - 2.4f) << "the barrier holds the hero";
    f.w.Input().ScriptTap("Attack");
    f.w.StepFrames(1);
    EXPECT_TRUE(lever->movingLever);
    EXPECT_TRUE(f.hero->playerIsUsingLever);
    // Covers the lever's one-second wait and the time the barrier needs to sink, so the way is
    // open before the hero walks again.
    f.w.StepSeconds(2.5);
    EXPECT_EQ(blocker->blockerMechanismState, BlockerMechanismState::Hide);
    f.w.Input().ScriptAxis("Horizontal", -1);
    f.w.StepSeconds(1);
    EXPECT_LT(f.heroAt().x, at.x - 4) << "past where the barrier stood";
}
