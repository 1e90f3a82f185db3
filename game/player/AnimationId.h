#pragma once
#include "engine/core/Enum.h"

namespace game {

// Shared by every animated actor; the animator state of a member is the member's name.
// There is no member 13.
NIGHTSPIRE_ENUM(AnimationId, int, Idle = 0, Walk = 1, Run = 2, Attack = 3, Dead = 4, Jump = 5, StandAttack = 6,
                Climb = 7, UsePowerUp = 8, Hurt = 9, Fly = 10, Crouch = 11, CrouchAttack = 12, StandAttackEmpty = 14,
                FinishClimb = 15, OpenDoor = 16, CloseDoor = 17, MoveRight = 18, MoveLeft = 19, Rise = 20, Hide = 21,
                UseLever = 22, TurnOn = 23, TurnOff = 24, GiveFeedback = 25, Die = 26, IdleHide = 27, IdleRise = 28)

// The actor that receives the animation events its clips fire.
class IAnimatorController {
public:
    virtual ~IAnimatorController() = default;
    virtual void OnUsePowerUp() = 0;
    virtual void OnAnimationAttack() = 0;
};

}  // namespace game
