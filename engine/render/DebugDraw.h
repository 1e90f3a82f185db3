#pragma once
// Lines and labels in world space drawn over the frame, for designers' overlays. Whoever draws
// them sets the whole picture again each frame (Clear, then Line and Label); the renderer draws
// what is there when it draws a frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Window;

class DebugDraw {
public:
    struct LineItem {
        Vector2 a, b;
        Color color;
    };
    struct LabelItem {
        Vector2 at;  // the label's bottom centre
        std::string text;
        Color color;
    };
    static void Clear();
    static void Line(Vector2 a, Vector2 b, Color color);
    static void Label(Vector2 at, std::string text, Color color);
    static const std::vector<LineItem>& Lines();
    static const std::vector<LabelItem>& Labels();
    static bool Empty() { return Lines().empty() && Labels().empty(); }
    // Draws the items into the window's view; `toPixels` maps a world point to view pixels.
    static void DrawInto(Window& window, const std::function<Vector2(Vector2)>& toPixels);
};

}  // namespace engine
