/*
 * Drives Medusa's fight as a chain of states and plays out her death. OnEnemyAwake ties each state
 * to its record and enters the presentation; after that OnEnemyUpdate waits for the running state
 * to finish and picks the next. The spell leaves outside that chain, when the animation calls
 * OnAnimationAttack. OnDie ends the fight at once and leaves the explosions, the report to the
 * arena and the removal to the DieEffect routine.
 */
#include "game/bosses/MedusaBossController.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/AttackWarning.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/ui/BossHealthBar.h"
#include "game/spells/SpellHolderController.h"
#include "game/world/IFinalBossStateReporter.h"

namespace game {

void MedusaBossController::Describe(engine::ClassBuilder<MedusaBossController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("medusaBossState", &MedusaBossController::medusaBossState)
        .Field("medusaPresentationStateData", &MedusaBossController::medusaPresentationStateData)
        .Field("medusaMoveStateData", &MedusaBossController::medusaMoveStateData)
        .Field("medusaAttackStateData", &MedusaBossController::medusaAttackStateData)
        .Field("idleEnemyStateData", &MedusaBossController::idleEnemyStateData)
        .Field("attackSfx", &MedusaBossController::attackSfx)
        .Field("healthBar", &MedusaBossController::healthBar)
        .Field("bossName", &MedusaBossController::bossName);
}

void MedusaBossController::OnEnemyAwake() {
    // Each state that OnEnemyUpdate can enter gets its record here, before the first ExecuteState.
    // A new state needs its own line as well.
    AddStateData(MedusaBossState::MedusaPresentationState, &medusaPresentationStateData);
    AddStateData(MedusaBossState::MedusaMoveState, &medusaMoveStateData);
    AddStateData(MedusaBossState::MedusaAttackState, &medusaAttackStateData);
    AddStateData(MedusaBossState::IdleEnemyState, &idleEnemyStateData);
    // The arena's points stay where they are while she moves.
    if (WayPointManager* points = GetWayPointManager()) points->transform()->SetParent(nullptr, true);
    ShowHealthBar();
    medusaBossState = ExecuteState(MedusaBossState::MedusaPresentationState);
}

void MedusaBossController::ShowHealthBar() { BossHealthBar::ShowFor(*this, healthBar, bossName, shownHealthBar_); }

// Presentation, then move; every move is followed by an attack; every attack by a move or a
// rest; every rest by an attack or a move.
void MedusaBossController::OnEnemyUpdate() {
    if (!stateFinished) return;
    if (medusaBossState == MedusaBossState::MedusaPresentationState) {
        medusaBossState = ExecuteState(MedusaBossState::MedusaMoveState);
        // If stateFinished still holds after the change, the chain moves on within this same
        // frame; otherwise the new state gets its time first.
        if (!stateFinished) return;
    }
    if (medusaBossState == MedusaBossState::MedusaMoveState) {
        medusaBossState = ExecuteState(MedusaBossState::MedusaAttackState);
        if (!stateFinished) return;
    }
    if (medusaBossState == MedusaBossState::IdleEnemyState) {
        // Of the twenty values from -10 to 9, nine lie above 0: a rest leads to an attack in 45%
        // of draws and to a move in 55%.
        medusaBossState = engine::Random::Range(ChoiceMin, ChoiceMax) > 0
                              ? ExecuteState(MedusaBossState::MedusaAttackState)
                              : ExecuteState(MedusaBossState::MedusaMoveState);
    }
    // stateFinished is tested again because the branch above may just have started an attack that
    // must run first. Here the draw gives a move for 0 and below, 55%, and a rest for the others.
    if (stateFinished && medusaBossState == MedusaBossState::MedusaAttackState) {
        medusaBossState = engine::Random::Range(ChoiceMin, ChoiceMax) <= 0
                              ? ExecuteState(MedusaBossState::MedusaMoveState)
                              : ExecuteState(MedusaBossState::IdleEnemyState);
    }
}

// The attack animation's event: the spell leaves towards where the hero stands now.
void MedusaBossController::OnAnimationAttack() {
    if (AttackWarning* warning = GetComponent<AttackWarning>()) warning->Stop();
    MedusaAttackState::EndWindUp(*this);
    // The warning and the slowed animation have ended by now, so without a hero the cast passes
    // with no spell and no sound.
    if (!Player()) return;
    // Only the direction counts, not the distance: an offset of (3, 4) becomes (0.6, 0.8).
    engine::Vector2 direction = GetDirectionToPlayer().Normalized();
    if (SpellHolderController* holder = GetComponent<SpellHolderController>())
        holder->Attack(engine::Vector3{direction.x, direction.y, 0});
    if (!attackSfx.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(attackSfx);
}

void MedusaBossController::OnDie() {
    PlayEnemyAnimation(AnimationId::Idle);
    DesactivateEnemy();
    if (DamageFeedbackEffect* feedback = GetDamageFeedbackEffect()) feedback->PlayBlinkDamageEffect();
    // A dying boss no longer hurts the hero who beat her.
    if (DamageController* hitBox = GetDamageController()) hitBox->Desactive();
    // Death can come in the middle of a wind-up; without these two calls the warning and the
    // slowed animation could run on into the freeze.
    if (AttackWarning* warning = GetComponent<AttackWarning>()) warning->Stop();
    MedusaAttackState::EndWindUp(*this);
    StartRoutine(DieEffect());
}

engine::Routine MedusaBossController::DieEffect() {
    co_await engine::WaitForSeconds(FreezeSeconds);
    if (EnemyAgentPlatformer2D* agent = GetEnemyAgent()) agent->StopAgent();
    // The points were detached from her in OnEnemyAwake, so removing her object would not take
    // them along.
    if (WayPointManager* points = GetWayPointManager()) engine::Destroy(points);
    // The first burst comes at 2 s, the last at 2 + 14 * 0.4 = 7.6 s, and the wait after it ends
    // at 8 s.
    for (int i = 0; i < ExplosionCount; ++i) {
        // Whole steps on both axes put each burst on one of 16 spots, reaching 2 units left and
        // down of her but only 1 right and up.
        const float dx = static_cast<float>(engine::Random::Range(ExplosionOffsetMin, ExplosionOffsetMax));
        const float dy = static_cast<float>(engine::Random::Range(ExplosionOffsetMin, ExplosionOffsetMax));
        if (!dieEffect.empty()) engine::Resources::Instantiate(dieEffect.path, transform()->position() + engine::Vector3{dx, dy, 0});
        co_await engine::WaitForSeconds(ExplosionSeconds);
    }
    if (DamageFeedbackEffect* feedback = GetDamageFeedbackEffect()) feedback->StopBlinkDamageEffect();
    engine::Log::Info("Medusa is destroyed");
    // Reporters such as BossArenaOpener and BossArenaSupply are told before she is removed, as
    // this routine belongs to the object destroyed below.
    for (IFinalBossStateReporter* reporter : world().FindObjectsOfType<IFinalBossStateReporter>())
        reporter->FinalBossWasDestroyed();
    engine::Destroy(gameObject());
}

}  // namespace game
