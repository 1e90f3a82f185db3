#include "engine/ui/UiCompositor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

struct Placement {
    int scale = 1, x0 = 0, y0 = 0;
};

void Blend(Image& frame, int x, int y, Color c, float alpha) {
    if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height() || alpha <= 0) return;
    Rgba d = frame.At(x, y);
    auto mix = [alpha](std::uint8_t under, float over) {
        return static_cast<std::uint8_t>(std::lround(under * (1 - alpha) + over * 255 * alpha));
    };
    frame.Set(x, y, {mix(d.r, c.r), mix(d.g, c.g), mix(d.b, c.b), 255});
}

void FillRect(Image& frame, const Placement& p, const UiRect& r, Color c, float alpha) {
    int x0 = p.x0 + static_cast<int>(r.x) * p.scale, y0 = p.y0 + static_cast<int>(r.y) * p.scale;
    int x1 = x0 + static_cast<int>(r.w) * p.scale, y1 = y0 + static_cast<int>(r.h) * p.scale;
    for (int y = std::max(y0, 0); y < std::min(y1, frame.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, frame.width()); ++x) Blend(frame, x, y, c, alpha);
}

void DrawText(Image& frame, const Placement& p, const UiText& t, float alpha) {
    std::string shown = t.DisplayedText();
    UiRect r = t.ScreenRect();
    const Image* glyphs = FontLibrary::Shared().Render(t.font, t.fontSize, shown, t.wrap ? static_cast<int>(r.w) : 0,
                                                       t.alignment);
    if (!glyphs) return;
    float left = r.x;
    if (t.alignment == TextAlignment::Center) left = r.x + (r.w - static_cast<float>(glyphs->width())) / 2;
    if (t.alignment == TextAlignment::Right) left = r.x + r.w - static_cast<float>(glyphs->width());
    float top = r.y + (r.h - static_cast<float>(glyphs->height())) / 2;
    int ox = p.x0 + static_cast<int>(std::lround(left)) * p.scale;
    int oy = p.y0 + static_cast<int>(std::lround(top)) * p.scale;
    for (int gy = 0; gy < glyphs->height(); ++gy)
        for (int gx = 0; gx < glyphs->width(); ++gx) {
            float a = glyphs->At(gx, gy).a / 255.0f * alpha;
            if (a <= 0) continue;
            for (int sy = 0; sy < p.scale; ++sy)
                for (int sx = 0; sx < p.scale; ++sx) Blend(frame, ox + gx * p.scale + sx, oy + gy * p.scale + sy, t.color, a);
        }
}

int LayerIndex(const std::string& name) {
    const auto& l = Renderer2D::SortingLayers();
    auto it = std::find(l.begin(), l.end(), name);
    return it == l.end() ? 1 : static_cast<int>(it - l.begin());
}

}  // namespace

void UiCompositor::Compose(World& world, Image& frame) {
    Placement p;
    p.scale = std::max(1, std::min(frame.width() / UiElement::ViewWidth, frame.height() / UiElement::ViewHeight));
    p.x0 = (frame.width() - UiElement::ViewWidth * p.scale) / 2;
    p.y0 = (frame.height() - UiElement::ViewHeight * p.scale) / 2;
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.ObjectsOfType<Canvas>())
        if (!c->GetComponentInParent<Canvas>() || c->GetComponentInParent<Canvas>() == c) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        int la = LayerIndex(a->sortingLayerName), lb = LayerIndex(b->sortingLayerName);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* canvas : canvases) {
        // The elements in tree order: parents under their children.
        std::vector<Transform*> stack{canvas->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* go = t->gameObject();
            if (!go->activeInHierarchy()) continue;
            for (UiElement* e : go->GetComponents<UiElement>()) {
                if (!e->Visible()) continue;
                float alpha = e->Alpha();
                if (auto* image = dynamic_cast<UiImage*>(e)) {
                    // Panels of plain colour; pictures on images are left to the window's renderer.
                    if (image->sprite.empty()) FillRect(frame, p, image->ScreenRect(), image->color, alpha * image->color.a);
                } else if (auto* text = dynamic_cast<UiText*>(e)) {
                    DrawText(frame, p, *text, alpha * text->color.a);
                }
            }
            const auto& kids = t->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        }
    }
}

}  // namespace engine
