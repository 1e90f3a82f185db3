#pragma once
// Told by the storm cloud when its strike is over.
namespace game {

class IWizardCloudController {
public:
    virtual ~IWizardCloudController() = default;
    virtual void AttackWasFinished() = 0;
};

}  // namespace game
