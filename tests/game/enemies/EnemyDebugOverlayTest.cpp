#include <gtest/gtest.h>

#include <cmath>

#include "EnemyFixtures.h"
#include "engine/render/DebugDraw.h"
#include "game/enemies/EnemyDebugOverlay.h"

using namespace engine;
using namespace game;
using namespace enemy_test;
using testing_support::TestWorld;

TEST(EnemyDebugOverlay, ShowsEachEnemysStateAndItsProbesGreenWhereTheyTouch) {
    TestWorld w;
    Ground(w, {0, -0.5f}, {10, 1});
    auto* e = MakeEnemy(w, {0, 0.01f});
    auto* overlay = w.Spawn<EnemyDebugOverlay>("Overlay");
    w.StepFrames(2);
    EXPECT_TRUE(DebugDraw::Empty());  // hidden until switched on
    overlay->shown = true;
    w.StepFrames(1);
    ASSERT_EQ(DebugDraw::Labels().size(), 1u);
    EXPECT_EQ(DebugDraw::Labels()[0].text, "FirstState");
    // A ray is one line, a box four, a circle sixteen: 6 rays, 2 boxes, 2 circles.
    EXPECT_EQ(DebugDraw::Lines().size(), 6u + 8u + 32u);
    const Vector2 foot = e->footCheckerA->transform()->position();  // asked first each frame
    bool footGreen = false;
    for (const auto& l : DebugDraw::Lines())
        if (l.a == foot) footGreen = l.color.g > 0.9f && l.color.r < 0.5f;
    EXPECT_TRUE(footGreen);  // the foot ray stands on the floor
    w.Input().KeyEvent("F3", true);
    w.StepFrames(1);
    EXPECT_FALSE(overlay->shown);
    EXPECT_TRUE(DebugDraw::Empty());
}

// What the game does for --debug-overlay (and for F3 in a window): one overlay for the whole
// run, kept across floor changes, drawing the enemies of whichever floor is loaded.
TEST(EnemyDebugOverlay, InstalledOnceItOutlivesAFloorChangeAndDrawsTheNewFloorsEnemies) {
    TestWorld w;
    EnemyDebugOverlay* overlay = EnemyDebugOverlay::Install(w.world(), true);
    EXPECT_EQ(EnemyDebugOverlay::Install(w.world(), true), overlay) << "a second call finds the first";
    ASSERT_TRUE(w.LoadScene("Floor1"));
    ASSERT_EQ(w.world().FindObjectOfType<EnemyDebugOverlay>(), overlay);
    EXPECT_EQ(overlay->gameObject()->scene(), w.world().persistentScene());
    w.StepFrames(2);
    // Each of the floor's enemies is labelled with the state it runs.
    const std::vector<EnemyGameObject*> enemies = w.world().FindObjectsOfType<EnemyGameObject>();
    ASSERT_FALSE(enemies.empty()) << "Floor1 has enemies";
    ASSERT_EQ(DebugDraw::Labels().size(), enemies.size());
    for (EnemyGameObject* e : enemies) {
        const std::string expected = e->currentStateName.empty() ? "-" : std::string(e->currentStateName);
        const Collider2D* body = e->collider2D.Get();
        const Vector2 at = e->transform()->position();
        const float top = body ? body->boundsCenter().y + body->boundsSize().y * 0.5f : at.y;
        bool labelled = false;
        for (const auto& label : DebugDraw::Labels())
            labelled = labelled || (label.text == expected && label.at.y > top && std::fabs(label.at.x - at.x) < 0.01f);
        EXPECT_TRUE(labelled) << e->gameObject()->name << " runs " << expected << ", named above its body";
    }
    EXPECT_FALSE(DebugDraw::Lines().empty());
    ASSERT_TRUE(w.LoadScene("Floor2"));
    EXPECT_EQ(w.world().FindObjectOfType<EnemyDebugOverlay>(), overlay);
    EnemyDebugOverlay::Install(w.world(), false);
    w.StepFrames(1);
    EXPECT_TRUE(DebugDraw::Empty());
}
