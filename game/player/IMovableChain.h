#pragma once
#include "engine/core/Enum.h"

namespace game {

NIGHTSPIRE_ENUM(MovableChainType, int, Up = 0, Down = 1)

// What a moving chain tells the one who touches it.
class IMovableChain {
public:
    virtual ~IMovableChain() = default;
    virtual void TouchingMovableChain(MovableChainType movableChainType, float chainSpeed) = 0;
};

}  // namespace game
