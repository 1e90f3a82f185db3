#pragma once
// The root of a screen or of a label hung in the world. Everything UI under it is drawn over
// the world in its sorting layer and order: in the view's own pixels (screen space), or at
// the objects' world positions through the world camera (world space).
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

NIGHTSPIRE_ENUM(CanvasRenderMode, int, ScreenSpace = 0, WorldSpace = 1)

class Canvas : public Component {
public:
    static void Describe(ClassBuilder<Canvas>& b) {
        b.Field("renderMode", &Canvas::renderMode)
            .Field("sortingLayerName", &Canvas::sortingLayerName)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("scaleFactor", &Canvas::scaleFactor)
            .Field("textScaled", &Canvas::textScaled);
    }
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;
    // Every element's size, offset and font drawn this much larger, each about its anchor
    // (the HUD at the player's size).
    float scaleFactor = 1;
    // The texts follow the player's text size (UiText::SetTextSizeScale): dialogs, bubbles, menus.
    bool textScaled = false;
    Ref<Camera> worldCamera;  // empty: the main camera

    void SetWorldCamera(Camera* camera);
    Camera* WorldCamera() const;
};

}  // namespace engine
