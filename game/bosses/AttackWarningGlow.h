#pragma once
// The bright half of an attack's warning: while the warning beside it runs, the sprite glows in
// the glow colour through the flash material, pulsing, over the warning's tint. A tint alone
// hardly shows on a dark or a red boss; the glow shows on any. A hit's own flash shows over
// the glow: the glow takes the material only when no other colour is using it.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/AttackWarning.h"

namespace game {

class AttackWarningGlow : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<AttackWarningGlow>& b);

    engine::Ref<AttackWarning> warning;  // the one on this object when not set
    engine::Color glowColor{1, 0.9f, 0.3f, 1};
    float maxAmount = 0.6f;  // the glow's strongest; it never falls below half of it
    float pulseSpeed = 22;   // radians per second

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { Show(false); }

private:
    void Show(bool on);
    engine::Ref<engine::SpriteRenderer> renderer_;
};

}  // namespace game
