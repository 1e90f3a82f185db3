#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../projectiles/ProjectileFixtures.h"
#include "engine/content/Resources.h"
#include "game/projectiles/PorjectileGameObject.h"
#include "game/projectiles/ProjectileLaunch.h"
#include "game/spells/TrainingDummy.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

// Every projectile and burst the game ships is made from its template without a complaint.
TEST(SpellRange, EveryProjectileTemplateBuilds) {
    const char* projectiles[] = {"Axe", "MagicBall", "FireBall", "SpiderWeb", "RollingStone", "BluePotion", "PurplePotion"};
    for (const char* name : projectiles) {
        TestWorld w;
        GameObject* go = w.Instantiate(std::string("Projectiles/") + name);
        ASSERT_NE(go, nullptr) << name << "\n" << w.Log().Dump();
        auto* p = go->GetComponent<PorjectileGameObject>();
        ASSERT_NE(p, nullptr) << name;
        EXPECT_TRUE(p->rigidbody2D) << name;
        EXPECT_TRUE(p->spriteHolder) << name;
        EXPECT_NE(p->targetLayerMask.value, 0u) << name << " targets nothing";
        ASSERT_FALSE(p->mainExplosionEffect.empty()) << name;
        EXPECT_NE(w.Instantiate(p->mainExplosionEffect.path), nullptr) << name;
        EXPECT_EQ(w.Log().CountErrors(), 0u) << name << "\n" << w.Log().Dump();
    }
}

// The testing grounds as a player finds them: within six seconds every caster has hit its own
// dummy, and the projectiles come and go instead of piling up.
TEST(SpellRange, EachPensCasterHitsItsDummy) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("SpellRange")) << w.Log().Dump();
    int mostAlive = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        w.StepFrames(1);
        mostAlive = std::max(mostAlive, projectile_test::LiveProjectiles(w));
    }
    for (const char* pen : {"Arc", "Fire", "Aimed", "Chaser", "Web"}) {
        GameObject* dummy = w.world().Find(std::string(pen) + "Dummy");
        ASSERT_NE(dummy, nullptr) << pen;
        EXPECT_GE(dummy->GetComponent<TrainingDummy>()->hitsTaken, 1) << pen;
    }
    EXPECT_LE(mostAlive, 10) << "two seconds between casts, none flies much longer";
    EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
}

// The hero's purple potion as shipped: broken on the floor, it lays four flames 0.75 apart
// the way it was thrown, and leaves nothing behind.
TEST(SpellRange, ThePurplePotionLaysItsFlamesAlongTheFloor) {
    for (float side : {1.0f, -1.0f}) {
        TestWorld w;
        projectile_test::Block(w, "Ground", {0, -0.5f}, {30, 1});
        PorjectileGameObject* potion = LaunchProjectile({"Projectiles/PurplePotion"}, {0, 1, 0}, {side * 3, 2});
        ASSERT_NE(potion, nullptr);
        std::set<int> seen;     // in hundredths of a unit
        std::vector<int> order;  // as they appeared
        for (int frame = 0; frame < 4 * 60; ++frame) {
            w.StepFrames(1);
            for (Transform* t : w.world().FindObjectsOfType<Transform>()) {
                if (t->gameObject()->name != "PurpleFlame") continue;
                int x = static_cast<int>(std::lround(t->position().x * 100));
                if (seen.insert(x).second) order.push_back(x);
            }
        }
        ASSERT_EQ(order.size(), 4u) << side;
        EXPECT_GT(side * static_cast<float>(order[0]), 0) << "broken on the throw's side";
        for (std::size_t k = 1; k < order.size(); ++k) EXPECT_EQ(order[k] - order[k - 1], side * 75) << side;
        EXPECT_EQ(projectile_test::LiveProjectiles(w), 0);
        EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
    }
}
