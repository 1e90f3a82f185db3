#pragma once
// A fire-breathing serpent rooted in its arena: it sways in place, and whenever the hero is in
// its reach after a pause it breathes fire. Its body trails the swaying head on its own; it
// dies in one explosion per weak point.
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "game/bosses/snake/SnakeHeadController.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/enemies/activation/EnemyWaveStaticMovement.h"
#include "game/enemies/behaviours/EnemyAttackState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/world/ArenaPeers.h"

namespace game {

class AttackWarning;
class BossHealthBar;

class DragonFireController : public EnemyGameObject, public IEnemyWaking {
public:
    NIGHTSPIRE_NESTED_ENUM(CarnivorousPlantState, int, Inactive = 0, IdleEnemyState = 1, EnemyAttackState = 2)
    static void Describe(engine::ClassBuilder<DragonFireController>& b);

    static constexpr float ExplosionSeconds = 0.5f;
    static constexpr float WarningMaxSeconds = 3;  // the breath's own event ends the glow sooner

    CarnivorousPlantState carnivorousPlantState = CarnivorousPlantState::Inactive;
    IdleEnemyStateData idleEnemyStateData;
    EnemyAttackStateData enemyAttackStateData;
    engine::Ref<EnemyWaveStaticMovement> enemyWaveStaticMovement;
    engine::Ref<SnakeHeadController> snakeHeadController;
    engine::TemplateRef healthBar;
    std::string bossName = "Dragon Fire";
    // Glows from the moment it decides to breathe until the fire is out: the attack's own
    // delay (content) gives the glow its lead.
    engine::Ref<AttackWarning> attackWarning;

    void OnEnemyAwake() override;
    void OnEnemyStart() override {}
    void OnEnemyUpdate() override;
    void OnAnimationAttack() override;
    void OnDie() override;
    void OnEnemySleep() override;
    void ActivateEnemy() override { EnemyGameObject::ActivateEnemy(); }

private:
    engine::Routine _Die();
    void StopSway();
    void StopWarning();

    engine::Ref<BossHealthBar> shownHealthBar_;
};

}  // namespace game
