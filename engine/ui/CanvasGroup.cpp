/*
 * Both queries climb from the object itself to its root on each call, caching nothing and skipping
 * disabled groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    // Nested alphas of 0.5 and 0.5 give 0.25; without enabled groups the result stays 1.
    float a = 1;
    for (const Transform* t = object.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::AcceptsInput(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && (!g->interactable || !g->blocksRaycasts)) return false;
    return true;
}

}  // namespace engine
