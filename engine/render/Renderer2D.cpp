#include "engine/render/Renderer2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMapRenderer.h"

namespace engine {

const std::vector<std::string>& Renderer2D::SortingLayers() {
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
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

Renderer2D::Renderer2D(RenderSettings settings) : settings_(std::move(settings)) {
    if (settings_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0 &&
        SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Couldn't start the video: ", SDL_GetError());
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.headless) flags = SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings_.width,
                               settings_.height, flags);
    if (!window_) {
        Log::Error("Couldn't open the window: ", SDL_GetError());
        return;
    }
    if (!settings_.headless) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED;
        if (settings_.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error("Couldn't make a renderer: ", SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    IMG_Init(IMG_INIT_PNG);
}

Renderer2D::~Renderer2D() {
    for (auto& [name, t] : textures_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        if (t.silhouette) SDL_DestroyTexture(t.silhouette);
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

SDL_Texture* Renderer2D::Texture(const std::string& file, SDL_Texture** silhouette) {
    if (auto it = textures_.find(file); it != textures_.end()) {
        if (silhouette) *silhouette = it->second.silhouette;
        return it->second.texture;
    }
    TextureEntry entry;
    if (ContentPaths::IsSafeRelative(file)) {
        SDL_Surface* s = IMG_Load(ContentPaths::AssetFile(file).c_str());
        if (s) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            if (rgba) {
                entry.texture = SDL_CreateTextureFromSurface(renderer_, rgba);
                // The flash draws this white copy over the sprite, tinted and faded.
                SDL_LockSurface(rgba);
                auto* px = static_cast<Uint8*>(rgba->pixels);
                for (int y = 0; y < rgba->h; ++y)
                    for (int x = 0; x < rgba->w; ++x) {
                        Uint8* p = px + y * rgba->pitch + x * 4;
                        p[0] = p[1] = p[2] = 255;
                    }
                SDL_UnlockSurface(rgba);
                entry.silhouette = SDL_CreateTextureFromSurface(renderer_, rgba);
                entry.w = rgba->w;
                entry.h = rgba->h;
                SDL_FreeSurface(rgba);
            }
        }
    }
    if (!entry.texture) Log::Error("Couldn't load the image ", file, ": ", IMG_GetError());
    textures_[file] = entry;
    if (silhouette) *silhouette = entry.silhouette;
    return entry.texture;
}

const SpriteFrame* Renderer2D::Sprite(const std::string& path) {
    if (path.empty() || !renderer_) return nullptr;
    if (auto it = frames_.find(path); it != frames_.end()) return it->second.get();
    if (failed_.count(path)) return nullptr;
    std::string file = path.substr(0, path.find('#'));
    std::string frameName = path.size() > file.size() ? path.substr(file.size() + 1) : "";
    auto frame = std::make_unique<SpriteFrame>();
    frame->texture = Texture(file, &frame->silhouette);
    bool ok = frame->texture != nullptr;
    if (ok) {
        const TextureEntry& t = textures_[file];
        frame->w = t.w;
        frame->h = t.h;
        // The atlas next to the image names its frames: Sprites/hero.json for Sprites/hero.png.
        std::string atlas = file.substr(0, file.rfind('.')) + ".json";
        std::string error;
        if (ContentPaths::FileExists(ContentPaths::AssetFile(atlas))) {
            std::optional<Json> j = ReadJsonFile(ContentPaths::AssetFile(atlas), &error);
            if (j && j->is_object()) {
                frame->pixelsPerUnit = j->value("pixelsPerUnit", 32.0f);
                if (!frameName.empty()) {
                    const Json* f = j->contains("frames") && (*j)["frames"].contains(frameName)
                                        ? &(*j)["frames"][frameName]
                                        : nullptr;
                    if (f && f->is_object()) {
                        frame->x = f->value("x", 0);
                        frame->y = f->value("y", 0);
                        frame->w = f->value("w", t.w);
                        frame->h = f->value("h", t.h);
                        if (f->contains("pivot") && (*f)["pivot"].is_array() && (*f)["pivot"].size() == 2)
                            frame->pivot = {(*f)["pivot"][0].get<float>(), (*f)["pivot"][1].get<float>()};
                    } else {
                        Log::Error(atlas, ": no frame \"", frameName, "\"");
                        ok = false;
                    }
                }
            } else if (!error.empty()) {
                Log::Error(error);
            }
        }
    }
    if (!ok) {
        failed_[path] = true;
        return nullptr;
    }
    return (frames_[path] = std::move(frame)).get();
}

void Renderer2D::Render() {
    if (!renderer_) return;
    Draw();
    SDL_RenderPresent(renderer_);
}

void Renderer2D::Draw() {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    World& world = World::Current();
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    drawn_ = 0;
    if (!cam || height_ <= 0) return;
    cam->aspect = static_cast<float>(width_) / static_cast<float>(height_);
    float ppu = static_cast<float>(height_) / (2 * cam->orthographicSize);  // screen pixels per world unit

    struct Item {
        int layer, order;
        std::size_t seq;
        TileMapRenderer* map;
        SpriteRenderer* sprite;
    };
    std::vector<Item> items;
    std::size_t seq = 0;
    for (TileMapRenderer* m : world.FindObjectsOfType<TileMapRenderer>())
        if (m->isActiveAndEnabled()) items.push_back({SortingIndex(m->sortingLayerName), m->sortingOrder, seq++, m, nullptr});
    for (SpriteRenderer* s : world.FindObjectsOfType<SpriteRenderer>())
        if (s->isActiveAndEnabled() && !s->sprite.empty() && s->color.a > 0)
            items.push_back({SortingIndex(s->sortingLayerName), s->sortingOrder, seq++, nullptr, s});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Item& it : items) {
        if (it.map) DrawTiles(*it.map, *cam, ppu);
        if (it.sprite) DrawSprite(*it.sprite, *cam, ppu);
    }
}

void Renderer2D::DrawTiles(TileMapRenderer& map, const Camera& cam, float ppu) {
    SDL_Texture* tex = Texture(map.image, nullptr);
    if (!tex || map.width <= 0 || map.columns <= 0) return;
    SDL_SetTextureColorMod(tex, Byte(map.color.r), Byte(map.color.g), Byte(map.color.b));
    SDL_SetTextureAlphaMod(tex, Byte(map.color.a));
    Vector3 origin = map.transform()->position();
    Vector3 c = cam.transform()->position();
    float halfW = static_cast<float>(width_) * 0.5f, halfH = static_cast<float>(height_) * 0.5f;
    int rows = static_cast<int>(map.tiles.size()) / map.width;
    // Only the tiles in view.
    float tw = map.tileSize.x, th = map.tileSize.y;
    int x0 = std::max(0, static_cast<int>(std::floor((c.x - halfW / ppu - origin.x) / tw)));
    int x1 = std::min(map.width - 1, static_cast<int>(std::ceil((c.x + halfW / ppu - origin.x) / tw)));
    int y0 = std::max(0, static_cast<int>(std::floor((origin.y - (c.y + halfH / ppu)) / th)));
    int y1 = std::min(rows - 1, static_cast<int>(std::ceil((origin.y - (c.y - halfH / ppu)) / th)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int t = map.tiles[static_cast<std::size_t>(y * map.width + x)];
            if (t <= 0) continue;
            --t;
            SDL_Rect src{(t % map.columns) * map.tilePixels, (t / map.columns) * map.tilePixels, map.tilePixels,
                         map.tilePixels};
            float wx = origin.x + static_cast<float>(x) * tw, wy = origin.y - static_cast<float>(y) * th;
            SDL_FRect dst{halfW + (wx - c.x) * ppu, halfH - (wy - c.y) * ppu, tw * ppu + 0.5f, th * ppu + 0.5f};
            SDL_RenderCopyF(renderer_, tex, &src, &dst);
            ++drawn_;
        }
    }
}

void Renderer2D::DrawSprite(SpriteRenderer& s, const Camera& cam, float ppu) {
    const SpriteFrame* f = Sprite(s.sprite.path);
    if (!f) return;
    Transform* t = s.transform();
    Vector3 p = t->position();
    Vector3 scale = t->lossyScale();
    bool mirrored = (t->right().x < 0) != s.flipX;
    float w = static_cast<float>(f->w) / f->pixelsPerUnit * std::fabs(scale.x) * ppu;
    float h = static_cast<float>(f->h) / f->pixelsPerUnit * std::fabs(scale.y) * ppu;
    float pivotX = mirrored ? 1 - f->pivot.x : f->pivot.x;
    Vector3 c = cam.transform()->position();
    float sx = static_cast<float>(width_) * 0.5f + (p.x - c.x) * ppu;
    float sy = static_cast<float>(height_) * 0.5f - (p.y - c.y) * ppu;
    SDL_FRect dst{sx - pivotX * w, sy - (1 - f->pivot.y) * h, w, h};
    if (dst.x > static_cast<float>(width_) || dst.y > static_cast<float>(height_) || dst.x + w < 0 || dst.y + h < 0) return;
    SDL_Rect src{f->x, f->y, f->w, f->h};
    SDL_FPoint center{pivotX * w, (1 - f->pivot.y) * h};
    Vector3 up = t->up();
    double angle = -std::atan2(-up.x, up.y) * Mathf::Rad2Deg;
    SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SDL_SetTextureColorMod(f->texture, Byte(s.color.r), Byte(s.color.g), Byte(s.color.b));
    SDL_SetTextureAlphaMod(f->texture, Byte(s.color.a));
    float shift = s.textureOffset.x - std::floor(s.textureOffset.x);  // "_MainTex" offset, wrapped
    int cut = static_cast<int>(std::lround(shift * static_cast<float>(f->w)));
    if (cut > 0 && cut < f->w && !mirrored && angle == 0) {
        // The texture scrolls: its part from the offset on comes first, the rest wraps round.
        float firstW = w * static_cast<float>(f->w - cut) / static_cast<float>(f->w);
        SDL_Rect a{f->x + cut, f->y, f->w - cut, f->h}, b{f->x, f->y, cut, f->h};
        SDL_FRect da{dst.x, dst.y, firstW, h}, db{dst.x + firstW, dst.y, w - firstW, h};
        SDL_RenderCopyF(renderer_, f->texture, &a, &da);
        SDL_RenderCopyF(renderer_, f->texture, &b, &db);
    } else {
        SDL_RenderCopyExF(renderer_, f->texture, &src, &dst, angle, &center, flip);
    }
    if (s.flashAmount > 0 && f->silhouette) {
        SDL_SetTextureColorMod(f->silhouette, Byte(s.flashColor.r), Byte(s.flashColor.g), Byte(s.flashColor.b));
        SDL_SetTextureAlphaMod(f->silhouette, Byte(Mathf::Clamp01(s.flashAmount) * s.color.a));
        SDL_RenderCopyExF(renderer_, f->silhouette, &src, &dst, angle, &center, flip);
    }
    ++drawn_;
}

bool Renderer2D::SaveScreenshot(const std::string& file) {
    if (!renderer_) return false;
    Draw();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) Log::Error("Couldn't save the screenshot ", file, ": ", SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

void Renderer2D::ToggleFullscreen() {
    if (!window_ || settings_.headless) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Renderer2D::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
        if (e.key.keysym.sym == SDLK_F11 || altEnter) {
            ToggleFullscreen();
            return true;
        }
    }
    return false;
}

}  // namespace engine
