#pragma once
// The alpha of a whole screen or dialog: every element under this object is drawn with it,
// multiplied down the tree by the groups above. A group can also switch input off below it.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    static void Describe(ClassBuilder<CanvasGroup>& b) {
        b.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of every group from this object up to its root.
    static float EffectiveAlpha(const GameObject& object);
    // False when a group on the way up is not interactable (or does not let pointers through).
    static bool AcceptsInput(const GameObject& object);
};

}  // namespace engine
