/*
 * Runs the platform's collapse and return as one coroutine, with breakablePlatformState as its
 * guard. LateUpdate polls the probe and starts StartBreak only from None. The routine steps
 * through the damage sprites, disables the collider, lowers the picture, waits, and then puts
 * picture, blinking, state and collider back. What it moves is the transform of spriteHolder, not
 * that of the component.
 */
#include "game/platforms/BreakablePlatformController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/effects/DamageFeedbackEffect.h"

namespace game {

void BreakablePlatformController::Describe(engine::ClassBuilder<BreakablePlatformController>& b) {
    b.Field("respawnDelay", &BreakablePlatformController::respawnDelay)
        .Field("fallSpeed", &BreakablePlatformController::fallSpeed)
        .Field("targetTag", &BreakablePlatformController::targetTag)
        .Field("spriteHolder", &BreakablePlatformController::spriteHolder)
        .Field("playerChecker", &BreakablePlatformController::playerChecker)
        .Field("damageSprites", &BreakablePlatformController::damageSprites)
        .Field("collider2D", &BreakablePlatformController::collider2D)
        .Field("spriteHolderInitialPosition", &BreakablePlatformController::spriteHolderInitialPosition)
        .Field("damageDelay", &BreakablePlatformController::damageDelay)
        .Field("middleSpriteNumber", &BreakablePlatformController::middleSpriteNumber)
        .Field("breakablePlatformState", &BreakablePlatformController::breakablePlatformState);
}

void BreakablePlatformController::Awake() {
    collider2D = GetComponent<engine::Collider2D>();
    // Taken before any fall: it is both the height the drop is measured from and the place the
    // picture returns to.
    if (engine::SpriteRenderer* picture = spriteHolder.Get())
        spriteHolderInitialPosition = picture->transform()->position();
}

void BreakablePlatformController::LateUpdate() {
    if (breakablePlatformState != BreakablePlatformState::None) return;
    LayerChecker* probe = playerChecker.Get();
    if (!probe || !probe->isTouching()) return;
    // Set before the routine starts, so the test at the top fails on later frames and no second
    // routine runs beside this one.
    breakablePlatformState = BreakablePlatformState::StartBreaking;
    StartRoutine(StartBreak());
}

void BreakablePlatformController::ShowSprite(std::size_t index) {
    engine::SpriteRenderer* picture = spriteHolder.Get();
    // The bounds check also covers StartBreak's closing ShowSprite(0) when the list is empty.
    if (picture && index < damageSprites.size()) picture->sprite = damageSprites[index];
}

void BreakablePlatformController::SetBlink(bool on) {
    engine::SpriteRenderer* picture = spriteHolder.Get();
    DamageFeedbackEffect* feedback = picture ? picture->GetComponent<DamageFeedbackEffect>() : nullptr;
    if (!feedback) return;
    if (on) feedback->PlayBlinkDamageEffect();
    else feedback->StopBlinkDamageEffect();
}

engine::Routine BreakablePlatformController::StartBreak() {
    // The cast cuts the half down to a whole index: 5 sprites give 2.5 and so 2, 4 sprites give 2,
    // and blinking starts with the third picture in both cases.
    middleSpriteNumber = static_cast<int>(static_cast<float>(damageSprites.size()) * 0.5f);
    for (std::size_t i = 0; i < damageSprites.size(); ++i) {
        ShowSprite(i);
        if (static_cast<int>(i) == middleSpriteNumber) SetBlink(true);
        // Each picture is held this long while the collider is still solid: three pictures at a
        // delay of 1 leave about three seconds to get off.
        co_await engine::WaitForSeconds(damageDelay);
    }
    if (engine::Collider2D* solid = collider2D.Get()) solid->SetEnabled(false);
    breakablePlatformState = BreakablePlatformState::Fall;
    // A picture that cannot fall (no speed) would hold the platform down for ever.
    while (fallSpeed > 0) {
        // Fetched anew on every pass, since the picture may go while the routine waits.
        engine::SpriteRenderer* picture = spriteHolder.Get();
        if (!picture) break;
        // Only height counts. At a fallSpeed of 1 the drop of 20 units takes about 20 seconds, and
        // respawnDelay starts after that.
        if (std::fabs(picture->transform()->position().y - spriteHolderInitialPosition.y) >= FallDistance) break;
        const float dt = world().deltaTime();
        picture->transform()->Translate({0, -fallSpeed * dt, 0});
        co_await engine::WaitForSeconds(dt);
    }
    co_await engine::WaitForSeconds(respawnDelay);
    // There is no further wait from here on, so picture, state and collider come back in one go
    // and LateUpdate cannot run in between.
    if (engine::SpriteRenderer* picture = spriteHolder.Get()) picture->transform()->SetPosition(spriteHolderInitialPosition);
    SetBlink(false);
    breakablePlatformState = BreakablePlatformState::None;
    if (engine::Collider2D* solid = collider2D.Get()) solid->SetEnabled(true);
    ShowSprite(0);
}

}  // namespace game
