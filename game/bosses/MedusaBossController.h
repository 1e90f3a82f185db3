#pragma once
// The first boss. After her entrance she glides between random points of her arena, stops to
// cast an aimed spell at the hero and now and then rests; the same cycle runs until her
// health is gone. Then she freezes, blinks and bursts in fifteen explosions over eight
// seconds before she is removed and the arena opens again.
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "game/bosses/MedusaAttackState.h"
#include "game/bosses/MedusaMoveState.h"
#include "game/bosses/MedusaPresentationState.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/world/ArenaPeers.h"

namespace game {

class BossHealthBar;

class MedusaBossController : public EnemyGameObject, public IEnemyWaking {
public:
    NIGHTSPIRE_NESTED_ENUM(MedusaBossState, int, Inactive = 0, MedusaPresentationState = 1, MedusaMoveState = 2,
                           MedusaAttackState = 3, IdleEnemyState = 4)
    static void Describe(engine::ClassBuilder<MedusaBossController>& b);

    static constexpr int ExplosionCount = 15;
    static constexpr float ExplosionSeconds = 0.4f;
    static constexpr float FreezeSeconds = 2;  // blinking still before the first explosion
    // Integer draws, upper bound excluded: the transitions from -10 to 9, the explosions'
    // offsets from -2 to 1.
    static constexpr int ChoiceMin = -10, ChoiceMax = 10;
    static constexpr int ExplosionOffsetMin = -2, ExplosionOffsetMax = 2;

    MedusaBossState medusaBossState = MedusaBossState::Inactive;
    MedusaPresentationStateData medusaPresentationStateData;
    MedusaMoveStateData medusaMoveStateData;
    MedusaAttackStateData medusaAttackStateData;
    IdleEnemyStateData idleEnemyStateData;
    engine::AudioClipRef attackSfx;
    // The HUD's bar with her name, made when she first wakes; none without a template.
    engine::TemplateRef healthBar;
    std::string bossName = "Medusa";

    void OnEnemyAwake() override;
    void OnEnemyStart() override {}
    void OnEnemyUpdate() override;
    void OnDie() override;
    void OnAnimationAttack() override;
    void OnEnemySleep() override {}
    // Woken by the arena's activator, as any enemy.
    void ActivateEnemy() override { EnemyGameObject::ActivateEnemy(); }

private:
    engine::Routine DieEffect();
    void ShowHealthBar();

    engine::Ref<BossHealthBar> shownHealthBar_;
};

}  // namespace game
