#pragma once
// A mechanism a lever drives (a blocker, a chain saw): told the lever's new side after each
// throw, and asked first whether it is busy.
namespace game {

class ILever {
public:
    virtual ~ILever() = default;
    virtual void LeverIsInRightState() = 0;
    virtual void LeverIsInLeftState() = 0;
    virtual bool CanMoveMechanism() = 0;
};

}  // namespace game
