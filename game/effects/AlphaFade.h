#pragma once
// What the sprite and canvas fades share: a fade in or out at a constant alpha rate, always
// from the opposite end, started at once or on the next frame by a request flag. Callers
// start a fade and go on, or run `_FadeIn` / `_FadeOut` in their own routine and wait.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

class AlphaFade : public engine::Component {
public:
    float fadeSpeed = 1;  // alpha per second; must be positive
    // Requests, set in the template or by hand: each starts its fade on the next frame.
    bool fadeIn = false;
    bool fadeOut = false;

    void Update() override;

    void FadeIn() { StartRoutine(_FadeIn()); }
    void FadeOut() { StartRoutine(_FadeOut()); }
    void FadeOutAndDisable() { StartRoutine(_FadeOutAndDisable()); }
    engine::Routine _FadeIn();
    engine::Routine _FadeOut();
    engine::Routine _FadeOutAndDisable();
    bool ScreenIsShowing() const { return Alpha() >= 1; }

protected:
    template <typename T>
    static void DescribeFade(engine::ClassBuilder<T>& b) {
        b.Field("fadeSpeed", &AlphaFade::fadeSpeed).Field("fadeIn", &AlphaFade::fadeIn).Field("fadeOut", &AlphaFade::fadeOut);
    }
    // The faded thing's alpha now (0 when there is none), and setting it.
    virtual float Alpha() const = 0;
    virtual void Apply(float alpha) = 0;
};

}  // namespace game
