#pragma once
// Fades a canvas group, and with it a whole screen or dialog, in or out at a constant rate.
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/effects/AlphaFade.h"

namespace game {

class CanvasFadeEffect : public AlphaFade {
public:
    static void Describe(engine::ClassBuilder<CanvasFadeEffect>& b) { DescribeFade(b); }

    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Awake() override;
    void Hide();

protected:
    float Alpha() const override;
    void Apply(float alpha) override;
};

}  // namespace game
