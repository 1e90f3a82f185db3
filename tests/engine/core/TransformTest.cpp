/*
 * Checks how transforms combine parent and child poses, and how rotations convert to Euler angles
 * and back. Each pose test builds a small hierarchy in a TestWorld, changes one object and reads
 * the result from the other without stepping a frame, so world values have to be up to date at
 * once.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {
// Compares within 1e-4 on each axis, because rotated positions come out of float arithmetic and
// are rarely exact.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, ChildrenFollowTheirParent) {
    TestWorld w;
    GameObject* parent = w.Create("parent", {10, 0});
    GameObject* child = w.Create("child", {12, 1});
    child->transform()->SetParent(parent->transform());
    // SetParent keeps the world position by default, so the local one becomes (12, 1) - (10, 0) =
    // (2, 1).
    ExpectNear(child->transform()->localPosition(), {2, 1});
    parent->transform()->SetPosition({0, 5});
    ExpectNear(child->transform()->position(), {2, 6});
    parent->transform()->SetLocalScale({2, 2, 1});
    ExpectNear(child->transform()->position(), {4, 7});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    // Scale comes first, then rotation, then position: (2, 1) doubles to (4, 2), turns to (-2, 4),
    // and adding (0, 5) gives (-2, 9).
    ExpectNear(child->transform()->position(), {-2, 9});
    ExpectNear(child->transform()->up(), {-1, 0});
    EXPECT_EQ(parent->transform()->Find("child"), child->transform());
}

TEST(Transform, AHalfTurnAboutTheVerticalAxisMirrors) {
    TestWorld w;
    GameObject* hero = w.Create("hero", {3, 0});
    GameObject* hand = w.Create("hand");
    hand->transform()->SetParent(hero->transform(), false);
    hand->transform()->SetLocalPosition({1, 0.5f});
    hero->transform()->SetLocalEulerAngles({0, 180, 0});
    ExpectNear(hero->transform()->right(), {-1, 0, 0});
    ExpectNear(hand->transform()->right(), {-1, 0, 0});
    // The half turn takes the local x of 1 to -1, so the hand lands at 3 - 1 = 2 with its height
    // unchanged.
    ExpectNear(hand->transform()->position(), {2, 0.5f});
    ExpectNear(hero->transform()->eulerAngles(), {0, 180, 0});
    ExpectNear(hand->transform()->up(), {0, 1, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 45}, {0, 180, 0}, {30, 60, 90}, {0, 180, 270}, {350, 10, 5}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        Quaternion a = Quaternion::Euler(e), b = Quaternion::Euler(back);
        // Same rotation (a point lands in the same place), whatever the spelling.
        ExpectNear(a * Vector3{1, 2, 3}, b * Vector3{1, 2, 3});
    }
}

TEST(Transform, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    TestWorld w;
    GameObject* a = w.Create("a", {1, 1});
    GameObject* b = w.Create("b", {5, 5});
    a->transform()->SetLocalEulerAngles({0, 0, 30});
    b->transform()->SetParent(a->transform());
    // The parent is turned by 30 degrees, so keeping this position means the local one was worked
    // out through the inverse rotation.
    ExpectNear(b->transform()->position(), {5, 5});
    a->transform()->SetParent(b->transform());  // would be a loop
    EXPECT_EQ(a->transform()->parent(), nullptr);
    b->transform()->SetParent(nullptr);
    ExpectNear(b->transform()->position(), {5, 5});
    EXPECT_EQ(b->scene(), w.world().activeScene());
}
