/*
 * Runs a fire's life as a chain of routines: grow, hold, shrink, switch off. Light either
 * activates the object, whose OnEnable starts the effect, or starts another effect on one already
 * burning. Overlapping effects share the scale and the burning_ count, and the last to end
 * switches the object off.
 */
#include "game/bosses/wizard/LightningFireController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void LightningFireController::Describe(engine::ClassBuilder<LightningFireController>& b) {
    b.Field("maxScaleY", &LightningFireController::maxScaleY)
        .Field("minScaleY", &LightningFireController::minScaleY)
        .Field("iniScaleY", &LightningFireController::iniScaleY);
}

// The scale the object wakes with replaces any iniScaleY set beforehand, and every growth starts
// from it.
void LightningFireController::Awake() { iniScaleY = ScaleY(); }

void LightningFireController::OnEnable() { StartRoutine(FireEffect()); }

void LightningFireController::Light() {
    if (gameObject()->activeSelf()) {
        if (gameObject()->activeInHierarchy()) StartRoutine(FireEffect());
        return;
    }
    gameObject()->SetActive(true);
}

float LightningFireController::ScaleY() const { return transform()->localScale().y; }

// Width and depth are set to 1 as well, whatever they were.
void LightningFireController::SetScaleY(float y) { transform()->SetLocalScale({1, y, 1}); }

engine::Routine LightningFireController::FireEffect() {
    ++burning_;
    co_await GrowUp();
    co_await engine::WaitForSeconds(HoldSeconds);
    co_await GrowDown();
    // Lit again meanwhile, it burns on until the later effect ends.
    if (--burning_ <= 0) gameObject()->SetActive(false);
}

engine::Routine LightningFireController::GrowUp() {
    float s = iniScaleY;
    // From 1 to 2 in steps of 0.1 this takes about ten frames, so its length depends on the frame
    // rate. A fire already at full height skips the loop.
    while (ScaleY() < maxScaleY) {
        SetScaleY(s);
        s += GrowStep;
        co_await engine::NextFrame();
    }
    SetScaleY(maxScaleY);
}

engine::Routine LightningFireController::GrowDown() {
    float s = ScaleY();
    // Stops short of the minimum: with minScaleY 0 it shrinks to about 0.3, stays there for
    // HoldSeconds, then drops to 0.
    while (ScaleY() > minScaleY + ShrinkMargin) {
        SetScaleY(s);
        s -= GrowStep;
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(HoldSeconds);
    SetScaleY(minScaleY);
}

}  // namespace game
