/*
 * Draws the UI of a world, back to front. Draw gathers the root canvases, sorts them by layer and
 * order, and walks the object tree under each one, handing images to DrawPanel or DrawPicture and
 * texts to DrawText, with the element's alpha multiplied into its colour. What is drawn later
 * covers what came before, so the sort and the order of the walk decide what is on top. Draw also
 * ends the font library's frame, so it should run once per drawn frame.
 */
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

Color WithAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// Stretches one white pixel over the rectangle and lets the colour tint it, with position and size
// rounded to whole pixels.
void DrawPanel(Renderer2D& r, const UiRect& rect, Color c) {
    TextureHandle white = r.WhiteTexture();
    r.window().Draw(white, {0, 0, 1, 1}, {std::round(rect.x), std::round(rect.y), std::round(rect.w), std::round(rect.h)},
                    c);
}

// A sprite stretched over the rectangle, or as a nine-slice frame whose corners keep their
// size and whose edges and middle stretch.
void DrawPicture(Renderer2D& r, const UiImage& image, const UiRect& rect, Color c) {
    const SpriteFrame* f = r.Sprite(image.sprite.path);
    if (!f) {
        DrawPanel(r, rect, c);  // a missing picture still shows where it should be
        return;
    }
    // At most half the sprite's shorter side, so opposite corners never overlap in the source: a
    // 10 by 7 sprite with a border of 5 gets 3.
    int b = std::clamp(image.sliceBorder, 0, std::min(f->w, f->h) / 2);
    if (b == 0) {
        r.window().Draw(f->texture, {f->x, f->y, f->w, f->h}, {rect.x, rect.y, rect.w, rect.h}, c);
        return;
    }
    // Corners shrink when the rectangle can't hold two of them: a border of 8 in a width of 10
    // gives 5 on each side and no middle.
    float bw = std::min<float>(static_cast<float>(b), rect.w / 2), bh = std::min<float>(static_cast<float>(b), rect.h / 2);
    // Four cuts bound three columns or rows: a sprite at x 100, 32 wide, with a border of 8 is cut
    // at 100, 108, 124 and 132.
    const int sx[4] = {f->x, f->x + b, f->x + f->w - b, f->x + f->w};
    const int sy[4] = {f->y, f->y + b, f->y + f->h - b, f->y + f->h};
    const float dx[4] = {rect.x, rect.x + bw, rect.x + rect.w - bw, rect.x + rect.w};
    const float dy[4] = {rect.y, rect.y + bh, rect.y + rect.h - bh, rect.y + rect.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            PixelRect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            DrawRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) r.window().Draw(f->texture, src, dst, c);
        }
}

void DrawText(Renderer2D& r, const UiText& t, Color c) {
    std::string shown = t.DisplayedText();
    UiRect rect = t.ScreenRect();
    const Image* glyphs =
        FontLibrary::Shared().Render(t.font, t.DrawnFontSize(), shown, t.wrap ? static_cast<int>(rect.w) : 0, t.alignment);
    if (!glyphs) return;
    // The picture keeps its own size and is only placed in the rectangle; one taller than the
    // rectangle sticks out equally above and below.
    float w = static_cast<float>(glyphs->width()), h = static_cast<float>(glyphs->height());
    float left = rect.x;
    if (t.alignment == TextAlignment::Center) left = rect.x + (rect.w - w) / 2;
    if (t.alignment == TextAlignment::Right) left = rect.x + rect.w - w;
    float top = rect.y + (rect.h - h) / 2;
    // Whole pixels, so the glyphs stay as crisp as the art around them.
    r.window().Draw(r.ImageTexture(*glyphs), {0, 0, glyphs->width(), glyphs->height()},
                    {std::round(left), std::round(top), w, h}, c);
}

int LayerIndex(const std::string& name) {
    const auto& l = Renderer2D::SortingLayers();
    auto it = std::find(l.begin(), l.end(), name);
    // A name that is not in the list sorts as index 1, the second layer.
    return it == l.end() ? 1 : static_cast<int>(it - l.begin());
}

}  // namespace

void UiCompositor::Draw(World& world, Renderer2D& renderer) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.ObjectsOfType<Canvas>()) {
        // A canvas below another is reached by its root's walk; listing it here too would draw its
        // elements twice. Its own layer and order don't count in the sort.
        Transform* parent = c->transform()->parent();
        if (!parent || !parent->gameObject()->GetComponentInParent<Canvas>()) canvases.push_back(c);  // roots only
    }
    // The layer outweighs the order, and the stable sort leaves canvases equal in both in the
    // order the world listed them.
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
            // Its children are not pushed either, so the whole branch is left out; an element that
            // is merely not visible doesn't stop the walk to its children.
            if (!go->activeInHierarchy()) continue;
            for (UiElement* e : go->GetComponents<UiElement>()) {
                if (!e->Visible()) continue;
                float alpha = e->Alpha();
                if (auto* image = dynamic_cast<UiImage*>(e)) {
                    UiRect rect = image->ScreenRect();
                    if (rect.w <= 0 || rect.h <= 0) continue;
                    Color c = WithAlpha(image->color, alpha);
                    if (c.a <= 0) continue;
                    if (image->sprite.empty())
                        DrawPanel(renderer, rect, c);
                    else
                        DrawPicture(renderer, *image, rect, c);
                } else if (auto* text = dynamic_cast<UiText*>(e)) {
                    Color c = WithAlpha(text->color, alpha);
                    if (c.a > 0) DrawText(renderer, *text, c);
                }
            }
            const auto& kids = t->children();
            // Pushed in reverse because the stack pops the last one first: of children A and B, A
            // and everything under it is drawn before B, so B covers A.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        }
    }
    // Only after all drawing, since this may free pictures that Render returned.
    FontLibrary::Shared().EndFrame();
}

}  // namespace engine
