#include "game/effects/DamageFeedbackEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameSettings.h"

namespace game {

using engine::Color;

void DamageFeedbackEffect::Describe(engine::ClassBuilder<DamageFeedbackEffect>& b) {
    b.Field("blinkSpeed", &DamageFeedbackEffect::blinkSpeed)
        .Field("shakeSpeed", &DamageFeedbackEffect::shakeSpeed)
        .Field("factorX", &DamageFeedbackEffect::factorX)
        .Field("maxBlinkAmount", &DamageFeedbackEffect::maxBlinkAmount);
}

void DamageFeedbackEffect::Awake() {
    renderer = GetComponent<engine::SpriteRenderer>();
    engine::Vector3 p = transform()->localPosition();
    initialLocalPosition = {p.x, p.y};
}

void DamageFeedbackEffect::PlayDamageEffect() { StartRoutine(_Flash(Color::white())); }

void DamageFeedbackEffect::PlayDeffenseDamageEffect() { StartRoutine(_Flash(Color::cyan())); }

void DamageFeedbackEffect::PlayBlinkDamageEffect() {
    SetFlashColor(Color::white());
    playBlinkEffect = true;
    StartRoutine(_Blink());
}

void DamageFeedbackEffect::StopBlinkDamageEffect() {
    playBlinkEffect = false;
    SetFlashAmount(0);
}

void DamageFeedbackEffect::ShakeSprite(float duration) { ShakeSprite(shakeSpeed, duration); }

void DamageFeedbackEffect::ShakeSprite(float speed, float duration) { StartRoutine(_Shake(speed, duration)); }

// A flash that starts during another one is cut short by the first one's end.
engine::Routine DamageFeedbackEffect::_Flash(Color color) {
    SetFlashColor(color);
    SetFlashAmount(maxBlinkAmount);
    co_await engine::WaitForSeconds(FlashSeconds);
    SetFlashAmount(0);
}

// Follows the game's running time, not the time since the blinking began, so two blinkings
// started together write the same value.
engine::Routine DamageFeedbackEffect::_Blink() {
    while (playBlinkEffect) {
        SetFlashAmount(std::max(0.0f, std::cos(engine::Time::time() * blinkSpeed) * maxBlinkAmount));
        co_await engine::NextFrame();
    }
}

// The offset follows the time shaken so far, so it swings from side to side within factorX.
engine::Routine DamageFeedbackEffect::_Shake(float speed, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Still when the player has turned the shaking off.
        bool still = GameSettings::Current().screenShake == ScreenShake::Off;
        float offset = still ? 0.0f : factorX * std::cos(elapsed * speed);
        transform()->SetLocalPosition({initialLocalPosition.x + offset, initialLocalPosition.y, 0});
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    transform()->SetLocalPosition({initialLocalPosition.x, initialLocalPosition.y, 0});
}

void DamageFeedbackEffect::SetFlashAmount(float amount) {
    engine::SpriteRenderer* r = renderer.Get();
    if (!r) return;
    // Fewer flashes: the same colour, as an outline round the sprite rather than over it.
    r->SetMaterialFloat(FlashOutlineProperty, GameSettings::Current().reducedFlashes ? 1.0f : 0.0f);
    r->SetMaterialFloat(FlashAmountProperty, amount);
}

void DamageFeedbackEffect::SetFlashColor(Color color) {
    if (engine::SpriteRenderer* r = renderer.Get()) r->SetMaterialColor(FlashColorProperty, color);
}

}  // namespace game
