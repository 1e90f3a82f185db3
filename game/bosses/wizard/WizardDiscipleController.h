#pragma once
// The second boss. It never walks: it shows up at a random point of its arena, sends its storm
// cloud over the hero to strike, fades away and shows up elsewhere, round and round. Ordinary
// hits pass through it; only its weak points hurt it.
#include <memory>
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Ref.h"
#include "game/bosses/wizard/WizardCloudController.h"
#include "game/bosses/wizard/WizardDiscipleAttackState.h"
#include "game/bosses/wizard/WizardDiscipleFadeInState.h"
#include "game/bosses/wizard/WizardDiscipleFadeOutState.h"
#include "game/bosses/wizard/WizardDisciplePresentation.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/world/ArenaPeers.h"

namespace game {

class AttackWarning;
class BossHealthBar;

class WizardDiscipleController : public EnemyGameObject, public IEnemyWaking {
public:
    static void Describe(engine::ClassBuilder<WizardDiscipleController>& b);

    static constexpr float DieSeconds = 2;  // blinking, before it, its cloud and its points go

    WizardDisciplePresentationData wizardDisciplePresentationData;
    WizardDiscipleAttackStateData wizardDiscipleAttackStateData;
    WizardDiscipleFadeOutStateData wizardDiscipleFadeOutStateData;
    WizardDiscipleFadeInStateData wizardDiscipleFadeInStateData;
    engine::Ref<WizardCloudController> wizardCloudController;
    // The HUD's bar with its name, made when it first wakes; none without a template.
    engine::TemplateRef healthBar;
    std::string bossName = "Wizard Disciple";
    // He glows through each cast; his cloud takes the warning on until it strikes.
    engine::Ref<AttackWarning> attackWarning;

    void OnEnemyAwake() override;
    void OnEnemyStart() override {}
    void OnEnemyUpdate() override;
    void OnAnimationAttack() override;
    void OnDie() override;
    void OnEnemySleep() override {}
    void ActivateEnemy() override { EnemyGameObject::ActivateEnemy(); }

    WizardCloudController* GetWizardCloudController() const { return wizardCloudController.Get(); }
    // Moves it sideways to a random arena point; its height stays.
    void PutInWayPoint();

private:
    template <typename S, typename D>
    std::shared_ptr<S> NewState(D& data) {
        auto state = std::make_shared<S>();
        state->SetEnemyGameObject(this);
        state->SetEnemyStateData(&data);
        return state;
    }
    void ExecuteAttack();
    void ShowHealthBar();
    engine::Routine DieEffect();

    engine::Ref<BossHealthBar> shownHealthBar_;
};

}  // namespace game
