#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BehaviourFixtures.h"

using namespace engine;
using namespace game;
using namespace behaviour_test;
using testing_support::TestWorld;

// The designers' reference floor loads clean, shows every shared behaviour, and keeps each
// of its enemies in its pen while the hero stands at the start.
TEST(BehaviourLab, LoadsCleanAndShowsEveryBehaviourInItsPen) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("BehaviourLab")) << w.Log().Dump();
    std::vector<Lab*> enemies = w.world().FindObjectsOfType<Lab>(true);
    ASSERT_FALSE(enemies.empty());
    std::set<std::string> shown;
    struct Placed {
        Ref<Lab> enemy;
        Vector2 start;
    };
    std::vector<Placed> placed;
    for (Lab* e : enemies) {
        shown.insert(std::string(EnumName(e->labState)));
        placed.push_back({e, At(e)});
    }
    for (const auto& m : EnumInfoOf<LS>().members()) {
        if (m.name == "Inactive") continue;
        EXPECT_TRUE(shown.count(std::string(m.name))) << m.name << " has no pen";
    }
    w.StepSeconds(6);
    for (const Placed& p : placed) {
        Lab* e = p.enemy.Get();
        if (!e) continue;  // the activator's walker that goes when it sleeps
        SCOPED_TRACE(e->gameObject()->name);
        EXPECT_LT(std::fabs(At(e).x - p.start.x), 5.0f);  // within its ten-tile pen
        EXPECT_GT(At(e).y, -12.5f);                     // not fallen through the floor
    }
    EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
}
