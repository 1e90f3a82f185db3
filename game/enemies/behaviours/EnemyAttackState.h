#pragma once
// A strike where it stands or a lunge forward; the hit itself comes from the attack clip's event.
#include "game/enemies/EnemyState.h"

namespace game {

struct EnemyAttackStateData : EnemyStateData {
    bool canLunge = false;
    bool canLookAtPlayer = false;
    float impulseForce = 2;
    float lungeDelay = 2;
    float lungeDuration = 2;
    float shakeSpeed = -1;  // > 0: the sprite shakes through the delay
    static void Describe(engine::RecordBuilder<EnemyAttackStateData>& b) {
        DescribeBase(b);
        b.Field("canLunge", &EnemyAttackStateData::canLunge)
            .Field("canLookAtPlayer", &EnemyAttackStateData::canLookAtPlayer)
            .Field("impulseForce", &EnemyAttackStateData::impulseForce)
            .Field("lungeDelay", &EnemyAttackStateData::lungeDelay)
            .Field("lungeDuration", &EnemyAttackStateData::lungeDuration)
            .Field("shakeSpeed", &EnemyAttackStateData::shakeSpeed);
    }
};

class EnemyAttackState : public EnemyState {
public:
    static constexpr float RecoverSeconds = 2;

    EnemyAttackStateData* enemyAttackStateData = nullptr;
    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override {}

private:
    engine::Routine _Lunge();
};

}  // namespace game
