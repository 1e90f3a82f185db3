/*
 * Declares the attack's tuning record and its two-step state, whose retreat ends by distance or
 * obstacle and whose lunge ends by time.
 */
#pragma once
// Backs off a few steps from the hero, then lunges with the lance, its shield down.
#include "engine/core/Enum.h"
#include "game/enemies/EnemyState.h"

namespace game {

struct LanceKnightAttackStateData : EnemyStateData {
    engine::AnimationClipRef animationIdle, animationWalk, animationAttack;
    // When false, the shield is neither lowered for the lunge nor raised on exit.
    bool hasShield = true;
    float shiftDistance = 3;
    float impulseForce = 2;
    // Applies to the retreat only; the strength of the lunge comes from impulseForce.
    float speed = 2;
    static void Describe(engine::RecordBuilder<LanceKnightAttackStateData>& b) {
        DescribeBase(b);
        b.Field("animationIdle", &LanceKnightAttackStateData::animationIdle)
            .Field("animationWalk", &LanceKnightAttackStateData::animationWalk)
            .Field("animationAttack", &LanceKnightAttackStateData::animationAttack)
            .Field("hasShield", &LanceKnightAttackStateData::hasShield)
            .Field("shiftDistance", &LanceKnightAttackStateData::shiftDistance)
            .Field("impulseForce", &LanceKnightAttackStateData::impulseForce)
            .Field("speed", &LanceKnightAttackStateData::speed);
    }
};

class LanceKnightAttackState : public EnemyState {
public:
    // Lunge also covers the recovery. Only a new start goes back to Shift.
    NIGHTSPIRE_NESTED_ENUM(LanceAttackState, int, Shift = 0, Lunge = 1)
    static constexpr float ShiftArrivedDistance = 0.1f;
    static constexpr float LungeSeconds = 0.5f;
    // Waited after LungeSeconds, so success comes 0.5 + 2 = 2.5 seconds after the push.
    static constexpr float RecoverSeconds = 2;

    LanceKnightAttackStateData* lanceKnightAttackStateData = nullptr;
    LanceAttackState lanceAttackState = LanceAttackState::Shift;
    // Worked out once at the start, so the hero's later moves do not shift it.
    engine::Vector2 targetPosition{};

    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override;

private:
    engine::Routine _Lunge();
};

}  // namespace game
