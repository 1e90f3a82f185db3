#pragma once
// Makes hits visible on a sprite: a short flash (white, or cyan for a parried hit) through the
// flash material, a blinking while its owner cannot be hurt, and a sideways shake.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class DamageFeedbackEffect : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<DamageFeedbackEffect>& b);

    static constexpr float FlashSeconds = 0.2f;
    static constexpr const char* FlashColorProperty = "_FlashColor";
    static constexpr const char* FlashAmountProperty = "_FlashAmount";
    static constexpr const char* FlashOutlineProperty = "_FlashOutline";

    float blinkSpeed = 1;    // radians per second
    float shakeSpeed = 100;
    float factorX = 0.2f;    // the shake never moves the sprite further sideways than this
    engine::Ref<engine::SpriteRenderer> renderer;
    bool playBlinkEffect = false;
    float maxBlinkAmount = 0.4f;
    engine::Vector2 initialLocalPosition{};

    void Awake() override;

    void PlayDamageEffect();
    void PlayDeffenseDamageEffect();
    void PlayBlinkDamageEffect();
    void StopBlinkDamageEffect();
    void ShakeSprite(float duration);
    void ShakeSprite(float speed, float duration);

private:
    engine::Routine _Flash(engine::Color color);
    engine::Routine _Blink();
    engine::Routine _Shake(float speed, float duration);
    void SetFlashAmount(float amount);
    void SetFlashColor(engine::Color color);
};

}  // namespace game
