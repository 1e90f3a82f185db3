#pragma once

namespace game {

// What takes score items.
class ICollectablePickUp {
public:
    virtual ~ICollectablePickUp() = default;
    virtual void ReceiveScorePoints(int scorePoints) = 0;
};

}  // namespace game
