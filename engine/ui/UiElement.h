#pragma once
// What every drawn UI element shares: where it sits. In a screen-space canvas the element is
// placed in the view's pixels (640 x 360): `anchor` is a point of the view as a fraction
// ((0, 0) top left), `offset` moves it by pixels, `pivot` is the point of the element put
// there; `stretch` fills the whole view. In a world-space canvas the element's own world
// position takes the anchor's place, and sizes are pixels of 32-pixel art (32 to a unit).
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;  // view pixels, y down
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vector2 Center() const { return {x + w / 2, y + h / 2}; }
};

class UiElement : public Component {
public:
    static void Describe(ClassBuilder<UiElement>& b) {
        b.Field("anchor", &UiElement::anchor)
            .Field("offset", &UiElement::offset)
            .Field("size", &UiElement::size)
            .Field("pivot", &UiElement::pivot)
            .Field("stretch", &UiElement::stretch);
    }
    Vector2 anchor{0.5f, 0.5f};
    Vector2 offset{};
    Vector2 size{100, 20};
    Vector2 pivot{0.5f, 0.5f};
    bool stretch = false;

    static constexpr int ViewWidth = 640, ViewHeight = 360;

    Canvas* GetCanvas() const;
    // Where the element is in the view this frame; empty (0 size) without a canvas, or for a
    // world-space canvas without a camera.
    UiRect ScreenRect() const;
    // Alpha of the canvas groups above it.
    float Alpha() const;
    // Drawn: active, under a canvas, with some alpha.
    bool Visible() const;
};

}  // namespace engine
