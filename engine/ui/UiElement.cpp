/*
 * Works out where a canvas element lands in the 640 x 360 view and whether it shows at all. Every
 * query looks the canvas up again through the parents and stores nothing.
 */
#include "engine/ui/UiElement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Canvas* UiElement::GetCanvas() const { return GetComponentInParent<Canvas>(); }

UiRect UiElement::ScreenRect() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return {};
    if (stretch) return {0, 0, static_cast<float>(ViewWidth), static_cast<float>(ViewHeight)};
    Vector2 at;
    if (canvas->renderMode == CanvasRenderMode::WorldSpace) {
        Camera* cam = canvas->WorldCamera();
        if (!cam || cam->orthographicSize <= 0) return {};
        // View pixels per world unit: an orthographic size of 5.625 gives 360 / 11.25 = 32.
        float ppu = static_cast<float>(ViewHeight) / (2 * cam->orthographicSize);
        Vector3 c = cam->transform()->position();
        Vector3 p = transform()->position();
        // Whole pixels, as the sprites land.
        at = {std::round(p.x * ppu) - std::round(c.x * ppu) + ViewWidth / 2.0f,
              std::round(c.y * ppu) - std::round(p.y * ppu) + ViewHeight / 2.0f};
    } else {
        at = {anchor.x * ViewWidth, anchor.y * ViewHeight};
    }
    const float s = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    at = at + offset * s;
    // With size 100 x 20, a centred pivot and scale 2, a point at (320, 180) gives the corner
    // (220, 160) and a box of 200 x 40.
    return {std::round(at.x - pivot.x * size.x * s), std::round(at.y - pivot.y * size.y * s), size.x * s, size.y * s};
}

float UiElement::Alpha() const { return CanvasGroup::EffectiveAlpha(*gameObject()); }

bool UiElement::Visible() const {
    return isActiveAndEnabled() && GetCanvas() && Alpha() > 0;
}

}  // namespace engine
