#pragma once

namespace game {

// Told by the hero of the moments of its life, every live implementer at once.
class IPlayerStateReporter {
public:
    virtual ~IPlayerStateReporter() = default;
    virtual void OnPlayerDead() = 0;
    virtual void OnPlayerReborn() = 0;
    virtual void OnExitDoor() = 0;
};

}  // namespace game
