#include "engine/render/Renderer2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMapRenderer.h"

namespace engine {

const std::vector<std::string>& Renderer2D::SortingLayers() {
    // The position in this list is the layer's draw index. "Default" must stay at index 1, which
    // SortingIndex falls back to.
    static const std::vector<std::string> layers{"Background", "Default", "Ground", "Items", "Enemy",
                                                 "Player", "Effects", "Foreground", "UI", "LoadingScreen"};
    return layers;
}

namespace {
int SortingIndex(const std::string& name) {
    const auto& l = Renderer2D::SortingLayers();
    auto it = std::find(l.begin(), l.end(), name);
    return it == l.end() ? 1 : static_cast<int>(it - l.begin());
}
int Round(float v) { return static_cast<int>(std::lround(v)); }
Renderer2D::ScreenPass screenPass = nullptr;
// A tile map is kept as squares of this many tiles a side, each drawn into a texture once.
constexpr int ChunkTiles = 8;
// A texture not drawn for this many frames gives its memory back (a square of tiles out of
// view, a text no longer shown); drawn again, it is made anew.
constexpr std::size_t IdleFrames = 120;
// An outline flash: the silhouette shows only at the rim, so it is drawn stronger than an
// overlay would be; one art pixel is a 32nd of a unit.
constexpr float OutlineStrength = 2.5f;
constexpr float ArtPixelsPerUnit = 32;
}  // namespace

void Renderer2D::SetScreenPass(ScreenPass pass) { screenPass = pass; }

TextureHandle Renderer2D::ImageTexture(const Image& image) {
    ImageTextureEntry& e = imageTextures_[&image];
    e.lastDrawn = framesDrawn_;
    if (e.texture.valid() && e.serial == image.serial()) return e.texture;
    window_.DestroyTexture(e.texture);
    e.serial = image.serial();
    e.texture = window_.CreateTexture(image);
    return e.texture;
}

// A text that changes (a clock) leaves a picture behind every time; those not drawn lately go.
void Renderer2D::DropUnusedImageTextures() {
    for (auto it = imageTextures_.begin(); it != imageTextures_.end();) {
        if (framesDrawn_ - it->second.lastDrawn > IdleFrames) {
            window_.DestroyTexture(it->second.texture);
            it = imageTextures_.erase(it);
        } else {
            ++it;
        }
    }
}

TextureHandle Renderer2D::WhiteTexture() {
    if (!white_.valid()) {
        Image pixel(1, 1);
        pixel.Set(0, 0, {255, 255, 255, 255});
        white_ = window_.CreateTexture(pixel);
    }
    return white_;
}

// The camera's view in the view's pixels. World points snap to whole pixels the same way
// wherever they are used, so two tiles that share an edge share its pixel column.
struct Renderer2D::View {
    // Draw sets this to the view height over twice the orthographic size: 360 pixels at size 5
    // give 36.
    float ppu = 32;  // view pixels per world unit
    // Rounded once per frame, so a camera move shifts everything by the same whole pixels.
    int camX = 0, camY = 0;  // the camera's position in whole pixels
    int halfW = 0, halfH = 0;
    Vector2 center;
    // At 32 pixels per unit, with camX 16 and halfW 160, world x 1.5 gives 48 - 16 + 160 = 192.
    int X(float wx) const { return Round(wx * ppu) - camX + halfW; }
    // World y grows upwards and view y downwards, so the point is subtracted from the camera.
    int Y(float wy) const { return camY - Round(wy * ppu) + halfH; }
};

// The texture cache is built from the window, so window_ must stay declared before textures_.
Renderer2D::Renderer2D(RenderSettings settings) : window_(settings), textures_(window_) {}

Renderer2D::~Renderer2D() = default;

// Reads the atlas on the first request for a file. The reference stays good as more are added,
// since map entries don't move.
const SpriteAtlas& Renderer2D::Atlas(const std::string& file, const TextureHandle& texture) {
    auto it = atlases_.find(file);
    if (it == atlases_.end()) it = atlases_.emplace(file, SpriteAtlas::ForImage(file, texture.width, texture.height)).first;
    return it->second;
}

const SpriteFrame* Renderer2D::Sprite(const std::string& path) {
    if (path.empty() || !ok()) return nullptr;
    if (auto it = frames_.find(path); it != frames_.end()) return it->second.get();
    if (failed_.count(path)) return nullptr;
    std::string file = path.substr(0, path.find('#'));
    std::string frameName = path.size() > file.size() ? path.substr(file.size() + 1) : "";
    const TextureCache::Entry& t = textures_.Get(file);
    std::optional<AtlasFrame> f;
    if (t.texture.valid()) {
        const SpriteAtlas& atlas = Atlas(file, t.texture);
        f = atlas.Frame(frameName);
        if (f) {
            auto frame = std::make_unique<SpriteFrame>();
            frame->texture = t.texture;
            frame->image = file;
            frame->x = f->x;
            frame->y = f->y;
            frame->w = f->w;
            frame->h = f->h;
            frame->pivot = f->pivot;
            frame->pixelsPerUnit = atlas.pixelsPerUnit();
            return (frames_[path] = std::move(frame)).get();
        }
    }
    failed_[path] = true;
    return nullptr;
}

void Renderer2D::Render() {
    if (window_.settings().drawEveryFrame) DrawAndPresent();
}

void Renderer2D::DrawAndPresent() {
    if (!ok()) return;
    Draw();
    window_.Present();
}

// Draws afresh and reads the pixels back without presenting, so it also works when frames are
// drawn only on demand.
std::optional<Image> Renderer2D::Capture() {
    if (!ok()) return std::nullopt;
    Draw();
    return window_.ReadPixels();
}

bool Renderer2D::SaveScreenshot(const std::string& file) {
    std::optional<Image> shot = Capture();
    // The reason logged if Capture returns nothing; SavePng gets the same string for its own
    // error.
    std::string error = "nothing was drawn";
    if (shot && shot->SavePng(file, &error)) return true;
    Log::Error("Couldn't save the screenshot ", file, ": ", error);
    return false;
}

void Renderer2D::Draw() {
    World* world = World::CurrentOrNull();
    Camera* cam = Camera::main();
    window_.BeginFrame(cam ? cam->backgroundColor : Color{0, 0, 0, 1});
    drawn_ = 0;
    calls_ = 0;
    ++framesDrawn_;
    RenderList* list = world ? RenderList::Find(*world) : nullptr;
    const RenderSettings& s = window_.settings();
    if (cam && list && cam->orthographicSize > 0) {
        cam->aspect = static_cast<float>(s.viewWidth) / static_cast<float>(s.viewHeight);
        View view;
        view.ppu = static_cast<float>(s.viewHeight) / (2 * cam->orthographicSize);
        Vector3 c = cam->transform()->position();
        view.center = {c.x, c.y};
        view.camX = Round(c.x * view.ppu);
        view.camY = Round(c.y * view.ppu);
        view.halfW = s.viewWidth / 2;
        view.halfH = s.viewHeight / 2;

        items_.clear();
        for (const auto& e : list->maps()) {
            TileMapRenderer* m = e.component;
            items_.push_back({SortingIndex(m->sortingLayerName), m->sortingOrder, 0, e.sequence, m, nullptr});
        }
        for (const auto& e : list->sprites()) {
            SpriteRenderer* sp = e.component;
            if (sp->sprite.empty() || sp->color.a <= 0) continue;
            items_.push_back({SortingIndex(sp->sortingLayerName), sp->sortingOrder, 1, e.sequence, nullptr, sp});
        }
        for (const auto& e : list->particles()) {
            ParticleSystem* ps = e.component;
            if (ps->particleCount() == 0) continue;
            items_.push_back({SortingIndex(ps->sortingLayerName), ps->sortingOrder, 1, e.sequence, nullptr, nullptr, ps});
        }
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.kind != b.kind) return a.kind < b.kind;  // a tile map under a sprite of the same place
            return a.sequence < b.sequence;
        });
        for (const Item& it : items_) {
            if (it.map) DrawTiles(*it.map, view);
            if (it.sprite) DrawSprite(*it.sprite, view);
            if (it.particles) DrawParticles(*it.particles, view);
        }
        FlushBatch();
        DropUnusedTiles(*list);
        if (!DebugDraw::Empty())
            DebugDraw::DrawInto(window_, [&view](Vector2 p) {
                return Vector2{static_cast<float>(view.X(p.x)), static_cast<float>(view.Y(p.y))};
            });
    }
    if (world && screenPass) screenPass(*world, *this);
    DropUnusedImageTextures();
    window_.EndFrame();
}

// No texture is wider or taller than this (the renderer's own limit).
constexpr long long MaxTileImagePixels = 16384;

namespace {
// The tiles a map has in view: columns x0..x1, rows y0..y1 (empty when x0 > x1 or y0 > y1).
struct TileRange {
    int x0, x1, y0, y1;
};
}  // namespace

void Renderer2D::DrawTiles(TileMapRenderer& map, const View& view) {
    const TextureCache::Entry& tex = textures_.Get(map.image);
    if (!tex.texture.valid() || map.width <= 0 || map.columns <= 0 || map.tilePixels <= 0) return;
    Vector3 origin = map.transform()->position();
    int rows = static_cast<int>(map.tiles.size()) / map.width;
    float tw = map.tileSize.x, th = map.tileSize.y;
    if (tw <= 0 || th <= 0) return;
    FlushBatch();
    // Only the tiles in view.
    float halfW = static_cast<float>(view.halfW + 1) / view.ppu, halfH = static_cast<float>(view.halfH + 1) / view.ppu;
    TileRange r{std::max(0, static_cast<int>(std::floor((view.center.x - halfW - origin.x) / tw))),
                std::min(map.width - 1, static_cast<int>(std::ceil((view.center.x + halfW - origin.x) / tw))),
                std::max(0, static_cast<int>(std::floor((origin.y - (view.center.y + halfH)) / th))),
                std::min(rows - 1, static_cast<int>(std::ceil((origin.y - (view.center.y - halfH)) / th)))};
    if (batching_ && DrawTileChunks(map, tex, view, r.x0, r.x1, r.y0, r.y1)) return;
    DrawTileRange(map, tex, view, r.x0, r.x1, r.y0, r.y1);
}

void Renderer2D::DrawTileRange(TileMapRenderer& map, const TextureCache::Entry& tex, const View& view, int x0, int x1,
                               int y0, int y1) {
    Vector3 origin = map.transform()->position();
    float tw = map.tileSize.x, th = map.tileSize.y;
    for (int y = y0; y <= y1; ++y) {
        float top = origin.y - static_cast<float>(y) * th;
        int sy0 = view.Y(top), sy1 = view.Y(top - th);
        for (int x = x0; x <= x1; ++x) {
            int t = map.tiles[static_cast<std::size_t>(y * map.width + x)];
            if (t <= 0) continue;
            --t;
            // A tile number past any image (a template's own tile list) is skipped, never overflows.
            long long col = t % map.columns, row = t / map.columns;
            if ((std::max(col, row) + 1) * map.tilePixels > MaxTileImagePixels) continue;
            PixelRect src{static_cast<int>(col) * map.tilePixels, static_cast<int>(row) * map.tilePixels, map.tilePixels,
                          map.tilePixels};
            float left = origin.x + static_cast<float>(x) * tw;
            int sx0 = view.X(left), sx1 = view.X(left + tw);
            DrawRect dst{static_cast<float>(sx0), static_cast<float>(sy0), static_cast<float>(sx1 - sx0),
                         static_cast<float>(sy1 - sy0)};
            window_.Draw(tex.texture, src, dst, map.color);
            ++drawn_;
            ++calls_;
        }
    }
}

// The visible squares of the map, each a texture drawn from its tiles once it has stayed in
// view for a second frame (a single frame, a screenshot's, gains nothing from it), and again
// only when one of its tiles changed. False when the tiles are not shown at their own size
// on whole pixels: then they are drawn one by one.
bool Renderer2D::DrawTileChunks(TileMapRenderer& map, const TextureCache::Entry& tex, const View& view, int x0, int x1,
                                int y0, int y1) {
    Vector3 origin = map.transform()->position();
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    float tp = static_cast<float>(map.tilePixels);
    if (std::fabs(map.tileSize.x * view.ppu - tp) > 1e-3f || std::fabs(map.tileSize.y * view.ppu - tp) > 1e-3f ||
        !whole(origin.x * view.ppu) || !whole(origin.y * view.ppu))
        return false;
    TileCache& cache = tileCaches_[&map];
    if (cache.image != map.image || cache.tilePixels != map.tilePixels || cache.columns != map.columns ||
        cache.width != map.width) {
        for (auto& [key, chunk] : cache.chunks) window_.DestroyTexture(chunk.texture);
        cache = TileCache{map.image, map.tilePixels, map.columns, map.width, true, {}};
    }
    int rows = static_cast<int>(map.tiles.size()) / map.width;
    float tw = map.tileSize.x, th = map.tileSize.y;
    int side = ChunkTiles * map.tilePixels;
    std::vector<PixelRect> from, to;
    for (int cy = y0 / ChunkTiles; y0 <= y1 && cy <= y1 / ChunkTiles; ++cy) {
        for (int cx = x0 / ChunkTiles; x0 <= x1 && cx <= x1 / ChunkTiles; ++cx) {
            TileChunk& chunk = cache.chunks[(static_cast<long long>(cy) << 32) | static_cast<unsigned>(cx)];
            int tx0 = cx * ChunkTiles, ty0 = cy * ChunkTiles;
            int tx1 = std::min(map.width, tx0 + ChunkTiles), ty1 = std::min(rows, ty0 + ChunkTiles);
            bool firstSight = chunk.lastDrawn == 0;
            chunk.lastDrawn = framesDrawn_;
            if (firstSight) {
                DrawTileRange(map, tex, view, std::max(tx0, x0), std::min(tx1 - 1, x1), std::max(ty0, y0),
                              std::min(ty1 - 1, y1));
                continue;
            }
            bool same = chunk.tiles.size() == static_cast<std::size_t>((tx1 - tx0) * (ty1 - ty0));
            for (int y = ty0, i = 0; same && y < ty1; ++y)
                for (int x = tx0; same && x < tx1; ++x, ++i)
                    same = chunk.tiles[static_cast<std::size_t>(i)] == map.tiles[static_cast<std::size_t>(y * map.width + x)];
            if (!same) {
                chunk.tiles.clear();
                from.clear();
                to.clear();
                int ux0 = ChunkTiles, uy0 = ChunkTiles, ux1 = -1, uy1 = -1;
                bool opaqueTiles = true;
                for (int y = ty0; y < ty1; ++y)
                    for (int x = tx0; x < tx1; ++x) {
                        int t = map.tiles[static_cast<std::size_t>(y * map.width + x)];
                        chunk.tiles.push_back(t);
                        if (t <= 0) continue;
                        --t;
                        long long col = t % map.columns, row = t / map.columns;
                        if ((std::max(col, row) + 1) * map.tilePixels > MaxTileImagePixels) continue;
                        from.push_back({static_cast<int>(col) * map.tilePixels, static_cast<int>(row) * map.tilePixels,
                                        map.tilePixels, map.tilePixels});
                        to.push_back({(x - tx0) * map.tilePixels, (y - ty0) * map.tilePixels, map.tilePixels,
                                      map.tilePixels});
                        opaqueTiles = opaqueTiles && TextureCache::Opaque(tex, from.back());
                        ux0 = std::min(ux0, x - tx0);
                        uy0 = std::min(uy0, y - ty0);
                        ux1 = std::max(ux1, x - tx0);
                        uy1 = std::max(uy1, y - ty0);
                    }
                int tp = map.tilePixels;
                chunk.used = {ux0 * tp, uy0 * tp, (ux1 - ux0 + 1) * tp, (uy1 - uy0 + 1) * tp};
                // Opaque only when no cell of that part is empty either.
                chunk.opaque = opaqueTiles && static_cast<int>(from.size()) == (ux1 - ux0 + 1) * (uy1 - uy0 + 1);
                if (from.empty()) {
                    window_.DestroyTexture(chunk.texture);
                } else {
                    if (!chunk.texture.valid()) chunk.texture = window_.CreateCanvas(side, side);
                    window_.CopyInto(chunk.texture, tex.texture, from, to);
                }
            }
            if (!chunk.texture.valid()) continue;
            float left = origin.x + static_cast<float>(tx0) * tw, top = origin.y - static_cast<float>(ty0) * th;
            const PixelRect& u = chunk.used;
            DrawRect dst{static_cast<float>(view.X(left) + u.x), static_cast<float>(view.Y(top) + u.y),
                         static_cast<float>(u.w), static_cast<float>(u.h)};
            if (chunk.opaque && map.color == Color::white())
                window_.DrawOpaque(chunk.texture, u, dst, map.color);
            else
                window_.Draw(chunk.texture, u, dst, map.color);
            ++calls_;
            for (int y = std::max(ty0, y0); y < ty1 && y <= y1; ++y)
                for (int x = std::max(tx0, x0); x < tx1 && x <= x1; ++x)
                    if (map.tiles[static_cast<std::size_t>(y * map.width + x)] > 0) ++drawn_;
        }
    }
    return true;
}

// Squares long out of view, and whole maps that are gone, give their textures back.
void Renderer2D::DropUnusedTiles(const RenderList& list) {
    for (auto& [map, cache] : tileCaches_) cache.live = false;
    for (const auto& e : list.maps())
        if (auto it = tileCaches_.find(e.component); it != tileCaches_.end()) it->second.live = true;
    for (auto it = tileCaches_.begin(); it != tileCaches_.end();) {
        TileCache& cache = it->second;
        for (auto c = cache.chunks.begin(); c != cache.chunks.end();) {
            if (!cache.live || framesDrawn_ - c->second.lastDrawn > IdleFrames) {
                window_.DestroyTexture(c->second.texture);
                c = cache.chunks.erase(c);
            } else {
                ++c;
            }
        }
        it = cache.chunks.empty() ? tileCaches_.erase(it) : std::next(it);
    }
}

std::size_t Renderer2D::tileChunks() const {
    std::size_t n = 0;
    for (const auto& [map, cache] : tileCaches_) n += cache.chunks.size();
    return n;
}

void Renderer2D::FlushBatch() {
    if (batch_.empty()) return;
    window_.DrawPieces(batchTexture_, batch_);
    ++calls_;
    batch_.clear();
}

void Renderer2D::DrawSprite(SpriteRenderer& s, const View& view) {
    const SpriteFrame* f = Sprite(s.sprite.path);
    if (!f) return;
    Transform* t = s.transform();
    Vector3 p = t->position();
    Vector3 scale = t->lossyScale();
    Vector3 up = t->up();
    Vector3 right = t->right();
    // Mirrored when the picture's axes swap handedness on screen (turned about y to face left);
    // a turn about z alone only rotates it, however far.
    bool mirrored = (right.x * up.y - right.y * up.x < 0) != s.flipX;
    float w = static_cast<float>(f->w) / f->pixelsPerUnit * std::fabs(scale.x) * view.ppu;
    float h = static_cast<float>(f->h) / f->pixelsPerUnit * std::fabs(scale.y) * view.ppu;
    double angle = -std::atan2(-up.x, up.y) * Mathf::Rad2Deg;
    float pivotX = mirrored ? 1 - f->pivot.x : f->pivot.x;
    Vector2 center{pivotX * w, (1 - f->pivot.y) * h};
    if (angle == 0) {
        // Upright sprites land on whole pixels, like the tiles they stand on.
        w = static_cast<float>(Round(w));
        h = static_cast<float>(Round(h));
        center = {static_cast<float>(Round(pivotX * w)), static_cast<float>(Round((1 - f->pivot.y) * h))};
    }
    DrawRect dst{static_cast<float>(view.X(p.x)) - center.x, static_cast<float>(view.Y(p.y)) - center.y, w, h};
    float vw = static_cast<float>(view.halfW * 2), vh = static_cast<float>(view.halfH * 2);
    float reach = std::max(w, h);  // a turned sprite can reach this far from its box
    if (dst.x > vw + reach || dst.y > vh + reach || dst.x + w + reach < 0 || dst.y + h + reach < 0) return;
    PixelRect src{f->x, f->y, f->w, f->h};
    Color flash = s.flashColor;
    flash.a = Mathf::Clamp01(s.flashAmount) * s.color.a;
    TextureHandle silhouette = s.flashAmount > 0 ? textures_.Silhouette(f->image) : TextureHandle{};
    bool flashes = silhouette.valid();
    // "_MainTex" offset, wrapped: the texture scrolls, what leaves one edge comes back at the other.
    int cutX = Round((s.textureOffset.x - std::floor(s.textureOffset.x)) * static_cast<float>(f->w)) % std::max(1, f->w);
    int cutY = Round((s.textureOffset.y - std::floor(s.textureOffset.y)) * static_cast<float>(f->h)) % std::max(1, f->h);
    ++drawn_;
    if (s.additive) {
        FlushBatch();
        window_.DrawAdditive(f->texture, src, dst, s.color);
        ++calls_;
        return;
    }
    if (batching_ && angle == 0 && !mirrored && !flashes && cutX == 0 && cutY == 0) {
        // Upright sprites of one image in a row go to the window as one call.
        if (batchTexture_.id != f->texture.id) FlushBatch();
        batchTexture_ = f->texture;
        batch_.push_back({src, dst, s.color});
        return;
    }
    FlushBatch();
    if ((cutX > 0 || cutY > 0) && angle == 0) {
        // Up to four pieces. Across: the columns from the offset on first, then the rest. Up:
        // the offset raises the picture, so its bottom rows show at the top.
        float leftW = std::round(w * static_cast<float>(f->w - cutX) / static_cast<float>(f->w));
        float topH = std::round(h * static_cast<float>(cutY) / static_cast<float>(f->h));
        struct Span { int src, srcLen; float at, len; };
        Span cols[2] = {{cutX, f->w - cutX, 0, leftW}, {0, cutX, leftW, w - leftW}};
        Span rows[2] = {{f->h - cutY, cutY, 0, topH}, {0, f->h - cutY, topH, h - topH}};
        for (const Span& r : rows) {
            if (r.srcLen <= 0) continue;
            for (const Span& c : cols) {
                if (c.srcLen <= 0) continue;
                // A mirrored sprite shows each piece flipped, at the mirrored place.
                float x = mirrored ? w - c.at - c.len : c.at;
                PixelRect piece{f->x + c.src, f->y + r.src, c.srcLen, r.srcLen};
                DrawRect to{dst.x + x, dst.y + r.at, c.len, r.len};
                window_.Draw(f->texture, piece, to, s.color, 0, {}, mirrored);
                if (flashes) window_.Draw(silhouette, piece, to, flash, 0, {}, mirrored);
                calls_ += flashes ? 2 : 1;
            }
        }
    } else if (flashes && s.flashOutline) {
        // The silhouette one art pixel out on each side, behind the sprite: only its rim shows.
        Color rim = s.flashColor;
        rim.a = Mathf::Clamp01(s.flashAmount * OutlineStrength) * s.color.a;
        float px = std::max(1.0f, std::round(view.ppu / ArtPixelsPerUnit));
        const Vector2 sides[] = {{-px, 0}, {px, 0}, {0, -px}, {0, px}};
        for (Vector2 d : sides)
            window_.Draw(silhouette, src, {dst.x + d.x, dst.y + d.y, dst.w, dst.h}, rim, angle, center, mirrored);
        window_.Draw(f->texture, src, dst, s.color, angle, center, mirrored);
        calls_ += 5;
    } else {
        window_.Draw(f->texture, src, dst, s.color, angle, center, mirrored);
        if (flashes) window_.Draw(silhouette, src, dst, flash, angle, center, mirrored);
        calls_ += flashes ? 2 : 1;
    }
}

void Renderer2D::DrawParticles(ParticleSystem& p, const View& view) {
    FlushBatch();
    ++calls_;
    const SpriteFrame* f = p.sprite.empty() ? nullptr : Sprite(p.sprite.path);
    drawn_ += particleBatch_.Draw(window_, p, f, view.ppu, [&view](Vector2 w) {
        return Vector2{static_cast<float>(view.X(w.x)), static_cast<float>(view.Y(w.y))};
    });
}

}  // namespace engine
