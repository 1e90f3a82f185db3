#pragma once
// The Wizard Disciple shows up again at a random arena point, blinking for three seconds.
#include "game/bosses/wizard/WizardDiscipleShowUp.h"

namespace game {

struct WizardDiscipleFadeInStateData : EnemyStateData {
    static void Describe(engine::RecordBuilder<WizardDiscipleFadeInStateData>& b) { DescribeBase(b); }
};

class WizardDiscipleFadeInState : public WizardDiscipleShowUp {
public:
    static constexpr float BlinkSeconds = 3;

    WizardDiscipleFadeInStateData* wizardDiscipleFadeInStateData = nullptr;

    WizardDiscipleFadeInState() : WizardDiscipleShowUp(BlinkSeconds) {}

protected:
    void BindData() override { wizardDiscipleFadeInStateData = DataAs<WizardDiscipleFadeInStateData>(); }
};

}  // namespace game
