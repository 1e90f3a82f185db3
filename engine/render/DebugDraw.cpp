/*
 * Collects lines and labels in one static store and draws them through a window on request.
 * Drawing doesn't empty the lists; they stay until Clear. Label pictures are kept apart from the
 * lists, keyed by text, so a label set again each frame is rendered once and then reused.
 */
#include "engine/render/DebugDraw.h"

#include <map>

#include "engine/render/Window.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

namespace {
struct Items {
    std::vector<DebugDraw::LineItem> lines;
    std::vector<DebugDraw::LabelItem> labels;
    // Label pictures made once per window and text.
    const Window* window = nullptr;
    // Colour isn't part of the key: it is applied when drawing, so labels of the same text share a
    // picture.
    std::map<std::string, TextureHandle> textures;
};
Items& items() {
    static Items i;
    return i;
}
constexpr int LabelPixels = 16;
constexpr const char* LabelFont = "Fonts/DotGothic16-Regular.ttf";  // a content path
}  // namespace

void DebugDraw::Clear() {
    items().lines.clear();
    items().labels.clear();
}
void DebugDraw::Line(Vector2 a, Vector2 b, Color color) { items().lines.push_back({a, b, color}); }
void DebugDraw::Label(Vector2 at, std::string text, Color color) {
    items().labels.push_back({at, std::move(text), color});
}
const std::vector<DebugDraw::LineItem>& DebugDraw::Lines() { return items().lines; }
const std::vector<DebugDraw::LabelItem>& DebugDraw::Labels() { return items().labels; }

void DebugDraw::DrawInto(Window& window, const std::function<Vector2(Vector2)>& toPixels) {
    Items& it = items();
    for (const LineItem& l : it.lines) window.DrawLine(toPixels(l.a), toPixels(l.b), l.color);
    if (it.window != &window) {
        it.textures.clear();
        it.window = &window;
    }
    // Labels that change (timers, counts) would pile up: past a few hundred, start afresh.
    if (it.textures.size() > 256) {
        for (auto& [text, texture] : it.textures) window.DestroyTexture(texture);
        it.textures.clear();
    }
    for (const LabelItem& l : it.labels) {
        auto found = it.textures.find(l.text);
        if (found == it.textures.end()) {
            const Image* image = FontLibrary::Shared().Render(LabelFont, LabelPixels, l.text);
            // A text that can't be rendered is stored with an empty handle, so it is skipped below
            // instead of being tried again each frame.
            found = it.textures.emplace(l.text, image ? window.CreateTexture(*image) : TextureHandle{}).first;
        }
        const TextureHandle& tex = found->second;
        if (!tex.valid()) continue;
        Vector2 p = toPixels(l.at);
        // Puts the bottom centre at p, with y growing downwards: a 40 by 16 picture at (100, 50)
        // covers x 80 to 120 and y 34 to 50.
        DrawRect dst{p.x - tex.width / 2.0f, p.y - static_cast<float>(tex.height), static_cast<float>(tex.width),
                     static_cast<float>(tex.height)};
        window.Draw(tex, PixelRect{0, 0, tex.width, tex.height}, dst, l.color);
    }
}

}  // namespace engine
