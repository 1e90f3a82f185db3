#pragma once
// A skeletal serpent that tunnels round its arena: it travels the arena's way points, rests
// between trips, crumbles the ground pieces it passes through and spits spells on its
// animation's cue. Its body trails behind on its own; it dies in one explosion per weak point.
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "game/bosses/snake/SnakeHeadController.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/FollowWayPointsState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/world/ArenaPeers.h"

namespace game {

class AttackWarning;
class BossHealthBar;

class DragoSkeletonController : public EnemyGameObject, public IEnemyWaking {
public:
    NIGHTSPIRE_NESTED_ENUM(DragoSkeletonState, int, Inactive = 0, IdleEnemyState = 1, EnemyAttackState = 2,
                           FollowWayPointsState = 3)
    static void Describe(engine::ClassBuilder<DragoSkeletonController>& b);

    static constexpr float ExplosionSeconds = 0.5f;
    static constexpr const char* GroundTag = "RemoveGroundEffect";
    static constexpr float TripWarningSeconds = 0.5f;  // it glows this long before each trip
    static constexpr float SpitWarningSeconds = 0.45f; // and this long before each spit
    static constexpr const char* SpitEvent = "Attack";  // the clip event a spit comes out on
    static constexpr float WarningMaxSeconds = 3;  // what is coming ends the glow, not its time

    DragoSkeletonState dragoSkeletonState = DragoSkeletonState::Inactive;
    IdleEnemyStateData idleEnemyStateData;
    EnemyAttackStateData enemyAttackStateData;
    FollowWayPointsStateData followWayPointsStateData;
    engine::Ref<SnakeHeadController> snakeHeadController;
    engine::TemplateRef healthBar;
    std::string bossName = "Drago Skeleton";
    // Glows before each trip and before each spit.
    engine::Ref<AttackWarning> attackWarning;

    void OnEnemyAwake() override;
    void OnEnemyStart() override {}
    void OnEnemyUpdate() override;
    void OnAnimationAttack() override;
    void OnDie() override;
    void OnEnemySleep() override {}
    void ActivateEnemy() override { EnemyGameObject::ActivateEnemy(); }
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    void OnCollisionEnter2D(const engine::Contact2D& contact) override;

private:
    engine::Routine _Die();
    void BreakGround(const engine::Contact2D& contact);
    void Rest();
    void UpdateWarning();

    engine::Ref<BossHealthBar> shownHealthBar_;
    float restStartedAt_ = 0;
};

}  // namespace game
