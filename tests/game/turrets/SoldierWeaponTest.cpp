/*
 * Checks that a gun kept inactive fires a single volley when the soldier's animation callback sets
 * it off. The gun is hung on a soldier built from his template, and the projectiles alive in the
 * world stand for the shots fired.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/enemies/roster/SoldierController.h"
#include "game/projectiles/PorjectileGameObject.h"
#include "game/turrets/WeaponController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;

// The soldier's attack clip fires one volley of its gun.
TEST(WeaponController, TheSoldiersAttackFiresOneVolley) {
    Audio::SetBackend(nullptr);
    testing_support::TestWorld w;
    auto* weapon = w.Spawn<WeaponController>("Gun");
    weapon->projectilePrefab.path = "Projectiles/MagicBall";
    weapon->projectilesNumberPerShoot = 3;
    weapon->delayBetweenShoots = 0.5f;
    weapon->shootRateDelay = 1;
    weapon->active = false;
    GameObject* soldier = w.Instantiate("Enemies/Soldier", {20, 0});
    ASSERT_NE(soldier, nullptr);
    auto* controller = soldier->GetComponent<SoldierController>();
    controller->weaponController = weapon;
    w.StepFrames(1);
    controller->OnAnimationAttack();
    auto shots = [&w] { return w.world().FindObjectsOfType<PorjectileGameObject>().size(); };
    w.StepSeconds(0.1);
    EXPECT_EQ(shots(), 1u);
    w.StepSeconds(1);
    EXPECT_EQ(shots(), 3u);
    // This is 3.7 s after the attack. A gun running by itself would have begun a second volley at
    // 2.5 s: last shot at 1, pause 0.5, rest 1.
    w.StepSeconds(2.6);
    EXPECT_EQ(shots(), 3u) << "one volley, then it stops";
    EXPECT_FALSE(weapon->active);
}
