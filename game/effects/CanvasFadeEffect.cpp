/*
 * Gives AlphaFade a canvas group's alpha to read and write; a missing group reads as 0, and Apply
 * looks for it again before each write.
 */
#include "game/effects/CanvasFadeEffect.h"

namespace game {

void CanvasFadeEffect::Awake() { canvasGroup = GetComponent<engine::CanvasGroup>(); }

float CanvasFadeEffect::Alpha() const {
    engine::CanvasGroup* g = canvasGroup.Get();
    return g ? g->alpha : 0;
}

void CanvasFadeEffect::Apply(float alpha) {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();  // added after this one
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = alpha;
}

void CanvasFadeEffect::Hide() { Apply(0); }

}  // namespace game
