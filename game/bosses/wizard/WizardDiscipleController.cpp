/*
 * Drives the boss as a cycle of state objects. Waking detaches the arena points and starts the
 * entrance; each update then checks whether the current state has finished and starts the next
 * one. A cast passes through three hands: the attack state waits, the animation event sends the
 * cloud, and the cloud's report finishes the state. Death ends in a delayed removal of the points,
 * the cloud and the boss itself.
 */
#include "game/bosses/wizard/WizardDiscipleController.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/bosses/AttackWarning.h"
#include "game/ui/BossHealthBar.h"
#include "game/world/IFinalBossStateReporter.h"

namespace game {

void WizardDiscipleController::Describe(engine::ClassBuilder<WizardDiscipleController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("wizardDisciplePresentationData", &WizardDiscipleController::wizardDisciplePresentationData)
        .Field("wizardDiscipleAttackStateData", &WizardDiscipleController::wizardDiscipleAttackStateData)
        .Field("wizardDiscipleFadeOutStateData", &WizardDiscipleController::wizardDiscipleFadeOutStateData)
        .Field("wizardDiscipleFadeInStateData", &WizardDiscipleController::wizardDiscipleFadeInStateData)
        .Field("wizardCloudController", &WizardDiscipleController::wizardCloudController)
        .Field("healthBar", &WizardDiscipleController::healthBar)
        .Field("bossName", &WizardDiscipleController::bossName)
        .Field("attackWarning", &WizardDiscipleController::attackWarning);
}

void WizardDiscipleController::OnEnemyAwake() {
    // Every awakening starts the entrance afresh: an earlier one still counting down would
    // finish the new one early.
    StopAllRoutines();
    // The arena's points stay where they are while it teleports.
    if (WayPointManager* points = GetWayPointManager()) points->transform()->SetParent(nullptr, true);
    SetIsGod(true);
    ShowHealthBar();
    ExecuteState(NewState<WizardDisciplePresentation>(wizardDisciplePresentationData));
}

void WizardDiscipleController::ShowHealthBar() { BossHealthBar::ShowFor(*this, healthBar, bossName, shownHealthBar_); }

void WizardDiscipleController::PutInWayPoint() {
    WayPointManager* points = GetWayPointManager();
    engine::Vector2 point;
    // With no manager or no point to be had, the boss stays where it is.
    if (!points || !points->GetRandomPoint(point)) return;
    // Only x comes from the point: at height 3, a point (5, -2) puts the boss at (5, 3).
    transform()->SetPosition({point.x, transform()->position().y, 0});
}

void WizardDiscipleController::ExecuteAttack() {
    // The state keeps a pointer to this controller's own record, so the record has to outlive it.
    // The cloud holds the state only weakly; ExecuteState is handed the shared pointer at the end.
    auto attack = NewState<WizardDiscipleAttackState>(wizardDiscipleAttackStateData);
    if (WizardCloudController* cloud = GetWizardCloudController()) {
        cloud->SetWizardCloudReporter(std::static_pointer_cast<IWizardCloudController>(attack));
        cloud->Forewarn();
    }
    if (AttackWarning* warning = attackWarning.Get()) warning->Warn(WizardCloudController::WarningMaxSeconds);
    ExecuteState(std::move(attack));
}

// Presentation, then attack, fade-out, fade-in, attack, fade-out, fade-in, and so on.
void WizardDiscipleController::OnEnemyUpdate() {
    if (enemyIsDied || !stateFinished) return;
    // The flag is read again after each ExecuteState: a state already finished when that call
    // returns lets the next step run in the same update, otherwise the chain stops there. A cast
    // started by the last step is followed up in a later update.
    if (CurrentStateIs<WizardDisciplePresentation>()) {
        ExecuteAttack();
        if (!stateFinished) return;
    }
    if (CurrentStateIs<WizardDiscipleAttackState>()) {
        ExecuteState(NewState<WizardDiscipleFadeOutState>(wizardDiscipleFadeOutStateData));
        if (!stateFinished) return;
    }
    if (CurrentStateIs<WizardDiscipleFadeOutState>()) {
        ExecuteState(NewState<WizardDiscipleFadeInState>(wizardDiscipleFadeInStateData));
        if (!stateFinished) return;
    }
    if (CurrentStateIs<WizardDiscipleFadeInState>()) ExecuteAttack();
}

// Only a cast in progress sends the cloud: an event raised while fading does nothing.
void WizardDiscipleController::OnAnimationAttack() {
    // Stopped before the state check, so the glow also ends when the event comes outside a cast.
    // The cloud's own warning runs on until its bolt.
    if (AttackWarning* warning = attackWarning.Get()) warning->Stop();
    if (!CurrentStateIs<WizardDiscipleAttackState>()) return;
    if (WizardCloudController* cloud = GetWizardCloudController()) cloud->Attack();
}

void WizardDiscipleController::OnDie() {
    // Death in mid-cast means the animation event may never come to end the glow.
    if (AttackWarning* warning = attackWarning.Get()) warning->Stop();
    if (DamageFeedbackEffect* feedback = GetDamageFeedbackEffect()) feedback->PlayBlinkDamageEffect();
    StartRoutine(DieEffect());
}

engine::Routine WizardDiscipleController::DieEffect() {
    co_await engine::WaitForSeconds(DieSeconds);
    // The points were unparented on waking and the cloud in its own Start, so destroying the boss
    // alone would not take them along.
    if (WayPointManager* points = GetWayPointManager()) engine::Destroy(points->gameObject());
    if (WizardCloudController* cloud = GetWizardCloudController()) engine::Destroy(cloud->gameObject());
    engine::Log::Info("Wizard Disciple is destroyed");
    for (IFinalBossStateReporter* reporter : world().FindObjectsOfType<IFinalBossStateReporter>())
        reporter->FinalBossWasDestroyed();
    engine::Destroy(gameObject());
}

}  // namespace game
