#pragma once
// A soldier on guard: patrols until it sees the hero, then closes in and fires on arrival;
// mutters while it idles. It idles while the game is not being played.
#include "game/enemies/behaviours/ChasePlayerState.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/PatrolState.h"
#include "game/enemies/roster/RosterEnemy.h"
#include "game/turrets/WeaponController.h"

namespace game {

class SoldierController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(SoldierState, int, Inactive = 0, IdleEnemyState = 1, ChasePlayerState = 2,
                           EnemyAttackState = 3, PatrolState = 4)
    static void Describe(engine::ClassBuilder<SoldierController>& b);

    SoldierState soldierState = SoldierState::Inactive;
    engine::Ref<WeaponController> weaponController;
    IdleEnemyStateData idleEnemyStateData;
    ChasePlayerStateData chasePlayerStateData;
    EnemyAttackStateData enemyAttackState;
    PatrolStateData patrolStateData;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
    void OnAnimationAttack() override {
        if (WeaponController* weapon = weaponController.Get()) weapon->ShootWeapon();
    }

private:
    engine::Routine _PlayIdleSound();
};

}  // namespace game
