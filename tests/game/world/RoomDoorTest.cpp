#include <gtest/gtest.h>

#include "game/world/RoomDoor.h"
#include "WorldFixture.h"

using namespace engine;
using namespace game;
using world_testing::Box;
using world_testing::HeroAndCamera;
using world_testing::Rect;

namespace {

// A door at x = 5 on the test floor (ground at y = -1), its side zones 2.5 to each side.
struct DoorFloor {
    HeroAndCamera f;
    RoomDoor* door = nullptr;
    BoxCollider2D* zoneB = nullptr;
    DoorFloor() {
        BoxCollider2D* wall = Box(f.w, "Door", {5, -1}, {1, 3}, {0, 1.5f}, "Default", false);
        door = wall->gameObject()->AddComponent<RoomDoor>();
        // Zone A covers x from 2 to 3 and zone B from 7 to 8, while the wall between them covers
        // 4.5 to 5.5.
        auto* a = Box(f.w, "A", {2.5f, -1}, {1, 2}, {0, 1}, "Default", true, wall->transform());
        zoneB = Box(f.w, "B", {7.5f, -1}, {1, 2}, {0, 1}, "Default", true, wall->transform());
        door->roomDoorPlayerA = a->gameObject()->AddComponent<RoomDoorPlayerChecker>();
        door->roomDoorPlayerB = zoneB->gameObject()->AddComponent<RoomDoorPlayerChecker>();
        // Camera x may range from 0 to 20 in these bounds, so the door at 5 can be centred without
        // clamping.
        f.controller->SetBoundaries(Rect(-10, 30, -2, 20));
        f.w.StepFrames(2);
    }
    Collider2D* wall() { return door->GetComponent<Collider2D>(); }
    // Walks right from x until the door has taken the hero and given it back; the seconds that took.
    double WalkIntoTheDoorFrom(float x) {
        f.hero->UpdatePosition({x, -1});
        f.w.StepFrames(2);
        f.w.Input().ScriptAxis("Horizontal", 1);
        int frames = 0;
        while (door->roomDoorState == RoomDoorState::Idle && frames < 300) f.w.StepFrames(1), ++frames;
        // With the stick released, any walking from here on is the door's doing.
        f.w.Input().ScriptAxis("Horizontal", 0);
        EXPECT_NE(door->roomDoorState, RoomDoorState::Idle) << "the hero reached the door";
        EXPECT_FALSE(f.hero->isControlable);
        // Counting restarts, so the returned seconds cover the passage and not the approach.
        frames = 0;
        while (door->roomDoorState != RoomDoorState::Idle && frames < 600) {
            f.w.StepFrames(1), ++frames;
            // By the time the door opens, the camera must already have finished its glide to the
            // door's x.
            if (door->roomDoorState == RoomDoorState::OpenDoor) {
                EXPECT_NEAR(f.cam().x, 5, 0.1f + 1e-3);
            }
        }
        return frames / 60.0;
    }
};

}  // namespace

TEST(RoomDoor, APassageWalksTheHeroToTheOtherZoneAndGivesBackControlAndTheCamera) {
    DoorFloor d;
    double seconds = d.WalkIntoTheDoorFrom(0);
    EXPECT_NEAR(d.f.heroAt().x, 7.5f, 0.1f + 1e-3) << "stopped inside zone B";
    EXPECT_TRUE(d.f.hero->isControlable);
    EXPECT_FALSE(d.f.controller->movingCamera);
    EXPECT_TRUE(d.wall()->enabled()) << "closed behind";
    EXPECT_FALSE(d.door->roomDoorPlayerA->wasActivated || d.door->roomDoorPlayerB->wasActivated) << "reset";
    EXPECT_GT(seconds, 0.2 + 0.4 + 0.6 + 0.5) << "the waits, the glide and the walk";
    d.f.w.StepFrames(1);
    EXPECT_NEAR(d.f.cam().x, d.f.heroAt().x, 1e-3) << "the follow is back";
}

TEST(RoomDoor, WithNeitherZonePassedTheDoorOpensAndClosesWithTheHeroOnTheNearSide) {
    DoorFloor d;
    // 3.6 lies between zone A's right edge at 3 and the wall's face at 4.5.
    double seconds = d.WalkIntoTheDoorFrom(3.6f);  // clear of zone A: never left it
    EXPECT_LT(d.f.heroAt().x, 5);
    EXPECT_TRUE(d.f.hero->isControlable);
    EXPECT_TRUE(d.wall()->enabled());
    // The sum has no walking time in it, and 0.05 s, three frames, is allowed for rounding.
    EXPECT_GT(seconds, 0.2 + 0.4 + 0.6 - 0.05) << "after the usual delays";
}

TEST(RoomDoor, AWalkThatAlsoLeavesZoneBTakesTheHeroBackToZoneA) {
    DoorFloor d;
    // The zone now covers 5.5 to 6.5, while the point the hero is walked to stays at 7.5, so the
    // hero enters and leaves it on the way.
    d.zoneB->SetOffset({-1.5f, 1});  // the zone lies before its own point: walking there leaves it
    d.WalkIntoTheDoorFrom(0);
    EXPECT_NEAR(d.f.heroAt().x, 2.5f, 0.1f + 1e-3);
}

// Something in the doorway (an enemy pressed against the door) holds the walk still: after a
// second the hero is put at the other zone, and control comes back.
TEST(RoomDoor, AWalkHeldStillBySomethingInTheWayPutsTheHeroThroughAndGivesBackControl) {
    DoorFloor d;
    Box(d.f.w, "InTheWay", {6.4f, -1}, {0.6f, 1.2f}, {0, 0.6f}, "Default", false);
    d.WalkIntoTheDoorFrom(0);
    EXPECT_EQ(d.door->roomDoorState, RoomDoorState::Idle) << "the passage ended";
    EXPECT_TRUE(d.f.hero->isControlable);
    EXPECT_NEAR(d.f.heroAt().x, 7.5f, 0.1f + 1e-3);
}

TEST(RoomDoor, ADeactivatedDoorIsAPlainWall) {
    DoorFloor d;
    d.door->Desactive();
    d.f.hero->UpdatePosition({0, -1});
    d.f.w.Input().ScriptAxis("Horizontal", 1);
    d.f.w.StepSeconds(2);
    EXPECT_EQ(d.door->roomDoorState, RoomDoorState::Idle);
    EXPECT_TRUE(d.f.hero->isControlable);
    // The wall's near face is at 4.5, so two seconds of pushing right must not carry the hero's
    // centre beyond it.
    EXPECT_LT(d.f.heroAt().x, 4.6f) << "held by the closed door";
}
