#pragma once
// The Wizard Disciple casts: its attack animation sends the storm cloud, and the state ends
// when the cloud reports its strike over.
#include "game/bosses/wizard/IWizardCloudController.h"
#include "game/enemies/EnemyState.h"

namespace game {

struct WizardDiscipleAttackStateData : EnemyStateData {
    static void Describe(engine::RecordBuilder<WizardDiscipleAttackStateData>& b) { DescribeBase(b); }
};

class WizardDiscipleAttackState : public EnemyState, public IWizardCloudController {
public:
    WizardDiscipleAttackStateData* wizardDiscipleAttackStateData = nullptr;

    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override {}
    void AttackWasFinished() override;
};

}  // namespace game
