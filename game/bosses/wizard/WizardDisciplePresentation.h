#pragma once
// The Wizard Disciple's entrance: it shows up blinking at one of its arena points, harmless to
// touch, and after two seconds its cloud ends its own entrance and the fight begins.
#include "game/bosses/wizard/WizardDiscipleShowUp.h"

namespace game {

struct WizardDisciplePresentationData : EnemyStateData {
    static void Describe(engine::RecordBuilder<WizardDisciplePresentationData>& b) { DescribeBase(b); }
};

class WizardDisciplePresentation : public WizardDiscipleShowUp {
public:
    static constexpr float BlinkSeconds = 2;

    WizardDisciplePresentationData* wizardDisciplePresentationData = nullptr;

    WizardDisciplePresentation() : WizardDiscipleShowUp(BlinkSeconds) {}

protected:
    void BindData() override { wizardDisciplePresentationData = DataAs<WizardDisciplePresentationData>(); }
    void OnShownUp(EnemyGameObject& enemy) override;
};

}  // namespace game
