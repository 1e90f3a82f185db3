#pragma once

namespace game {

// Told when the floor's last boss is gone.
class IFinalBossStateReporter {
public:
    virtual ~IFinalBossStateReporter() = default;
    virtual void FinalBossWasDestroyed() = 0;
};

}  // namespace game
