#pragma once
// Medusa's entrance: she fades in, blinks white for three seconds and then starts to fight.
// A hit meanwhile counts as any other.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/DamageController.h"
#include "game/effects/BlinkEffect.h"
#include "game/enemies/EnemyState.h"

namespace game {

struct MedusaPresentationStateData : EnemyStateData {
    float moveSpeed = 0;  // nothing reads it
    static void Describe(engine::RecordBuilder<MedusaPresentationStateData>& b) {
        DescribeBase(b);
        b.Field("moveSpeed", &MedusaPresentationStateData::moveSpeed);
    }
};

class MedusaPresentationState : public EnemyState {
public:
    static constexpr float FadeInSeconds = 2;  // before the blinking
    static constexpr float BlinkSeconds = 3;

    MedusaPresentationStateData* medusaPresentationStateData = nullptr;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<DamageController> damageController;  // never used
    engine::Ref<BlinkEffect> blinkEffect;

    void OnStateStart() override;
    void OnStateUpdate() override {}
    void OnStateExit() override {}

private:
    engine::Routine FinishState();
};

}  // namespace game
