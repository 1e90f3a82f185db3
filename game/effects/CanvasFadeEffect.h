#pragma once
// Fades a canvas group, and with it a whole screen or dialog, in or out at a constant rate.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class CanvasFadeEffect : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<CanvasFadeEffect>& b) {
        b.Field("fadeSpeed", &CanvasFadeEffect::fadeSpeed)
            .Field("fadeIn", &CanvasFadeEffect::fadeIn)
            .Field("fadeOut", &CanvasFadeEffect::fadeOut);
    }

    float fadeSpeed = 1;  // alpha per second; must be positive
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool fadeIn = false;
    bool fadeOut = false;

    void Awake() override;
    void Update() override;

    void FadeIn() { StartRoutine(_FadeIn()); }
    void FadeOut() { StartRoutine(_FadeOut()); }
    void FadeOutAndDisable() { StartRoutine(_FadeOutAndDisable()); }
    engine::Routine _FadeIn();
    engine::Routine _FadeOut();
    engine::Routine _FadeOutAndDisable();
    bool ScreenIsShowing() const;
    void Hide();

private:
    void Apply(float alpha);
};

}  // namespace game
