#pragma once

namespace game {

// What takes a heart.
class IHeartPickUp {
public:
    virtual ~IHeartPickUp() = default;
    virtual void ReceiveHealth(int healthPoints) = 0;
};

}  // namespace game
