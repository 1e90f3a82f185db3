#include <gtest/gtest.h>

#include <string>

#include "../projectiles/ProjectileFixtures.h"
#include "engine/content/Resources.h"
#include "game/projectiles/PorjectileGameObject.h"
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
