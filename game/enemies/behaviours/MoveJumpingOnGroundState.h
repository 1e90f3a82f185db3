/*
 * Declares the hop's clips and forces and the state that applies them, with canJump as the flag
 * shared by the update and the cooldown routine.
 */
#pragma once
// Hops along the ground, one hop at most every two seconds, turning at edges and blocks.
#include "game/enemies/EnemyState.h"

namespace game {

struct MoveJumpingOnGroundStateData : EnemyStateData {
    engine::AnimationClipRef idleAnimation, jumpAnimation;
    // The horizontal part of the push, multiplied by the looking direction; jumpForce is the
    // vertical part.
    float speed = 3;
    float jumpForce = 3;
    static void Describe(engine::RecordBuilder<MoveJumpingOnGroundStateData>& b) {
        DescribeBase(b);
        b.Field("idleAnimation", &MoveJumpingOnGroundStateData::idleAnimation)
            .Field("jumpAnimation", &MoveJumpingOnGroundStateData::jumpAnimation)
            .Field("speed", &MoveJumpingOnGroundStateData::speed)
            .Field("jumpForce", &MoveJumpingOnGroundStateData::jumpForce);
    }
};

class MoveJumpingOnGroundState : public EnemyState {
public:
    // Counted from take-off, not landing: a hop that lasts 0.5 seconds leaves 1.5 seconds on the
    // ground.
    static constexpr float JumpCoolDownSeconds = 2;
    static constexpr float LandingCheckDelay = 0.2f;

    MoveJumpingOnGroundStateData* moveJumpingOnGroundStateData = nullptr;
    bool canJump = false;

    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override {}

private:
    engine::Routine _JumpCoolDown();
    engine::Routine _Landing();
};

}  // namespace game
