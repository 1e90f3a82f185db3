#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "../projectiles/ProjectileFixtures.h"
#include "SpellFixtures.h"
#include "game/spells/ParabolicSpellLauncher.h"
#include "game/spells/PlayerChaserSpellLauncher.h"
#include "game/spells/SpellFireLauncher.h"
#include "game/spells/SpiderWebLauncher.h"
#include "game/spells/TargetChaserSpellLauncher.h"
#include "game/world/AreaManager.h"

using namespace engine;
using namespace game;
using namespace spell_test;
using projectile_test::Block;
using projectile_test::LiveProjectiles;
using testing_support::ScratchContent;
using testing_support::TestWorld;

// Ten thousand casts, two in five off a ledge into the void with nothing to end them but the
// floor's bound, the rest against walls: when it is over, nothing is left flying.
TEST(SpellLaunchers, NoProjectileOutlivesItsRulesAfterTenThousandCastsIntoTheVoidAndAgainstWalls) {
    ScratchContent content;
    WriteProjectiles(content);
    TestWorld w;
    {
        World::ConstructionScope scope(w.world());
        auto* room = w.Create("Room", {-20, -6})->AddComponent<AreaManager>();
        room->boundaryData.boundaryX = {0, 40};
        room->boundaryData.boundaryY = {0, 16};  // its bottom, the floor's lowest bound, at y = -6
    }
    Block(w, "Ground", {-10, -0.5f}, {20, 1});   // a ledge ending at x = 0, the void beyond
    Block(w, "Ground", {-8, 2}, {1, 4});         // a wall on the ledge
    GameObject* behindTheWall = w.Create("Target", {-12, 1});

    std::vector<SpellHolderController*> plain;
    plain.push_back(Caster<ParabolicSpellLauncher>(w, {-0.5f, 0}, [](ParabolicSpellLauncher& l) {
        l.potionProjectile.path = "Test/Potion";  // lives until contact: only the void ends it
        l.angle = 40;
    }));
    plain.push_back(Caster<SpiderWebLauncher>(w, {3, 4}, [](SpiderWebLauncher& l) { l.potionProjectile.path = "Test/Potion"; }));
    plain.push_back(Caster<SpellFireLauncher>(w, {-5, 0}, [](SpellFireLauncher& l) {
        l.potionProjectile.path = "Test/Ball";
        l.force = 6;
    }, {0, 180, 0}));  // at the wall
    plain.push_back(Caster<TargetChaserSpellLauncher>(w, {-4, 0}, [](TargetChaserSpellLauncher& l) {
        l.potionProjectile.path = "Test/Ball";
    }));
    plain.back()->SetTarget(behindTheWall->transform());
    SpellHolderController* aimed = Caster<PlayerChaserSpellLauncher>(w, {-3, 0}, [](PlayerChaserSpellLauncher& l) {
        l.projectilePrefab.path = "Test/Ball";
        l.force = 8;
    });

    int casts = 0, mostAlive = 0;
    while (casts < 10000) {
        for (SpellHolderController* h : plain) h->Attack();
        aimed->Attack(Vector3{-1, 0, 0});
        casts += 5;
        w.StepFrames(1);
        mostAlive = std::max(mostAlive, LiveProjectiles(w));
    }
    // Each flight ends within two seconds of its cast: never more alive than two seconds of casts.
    EXPECT_GT(mostAlive, 100) << "the potions fly for a while";
    EXPECT_LT(mostAlive, 5 * 120);
    w.StepSeconds(3);
    EXPECT_EQ(LiveProjectiles(w), 0);
    EXPECT_EQ(projectile_test::CountNamed(w, "Boom"), 0);
    EXPECT_EQ(w.Log().CountErrors(), 0u);
}
