#pragma once
// The alpha of a whole screen or dialog: every element under this object is drawn with it.
// For now it holds the value the fades move; the UI toolkit reads it when it draws.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {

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
};

}  // namespace engine
