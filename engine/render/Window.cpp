/*
 * Owns the SDL window, its renderer and its textures, and shows a view of fixed size in a window
 * of another size. A frame runs BeginFrame, the draws, EndFrame, Present: the draws land in the
 * view, EndFrame scales it into the window and Present shows the result. Headless, the view is a
 * plain surface filled by the software renderer; otherwise it is a target texture. Textures are
 * handed out as ids into one table whose freed slots are used again. Without a renderer the
 * drawing methods return and do nothing.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Clamped before scaling, so 1.5 gives 255 instead of wrapping round; 0.5 gives 127.5, rounded to
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

std::vector<std::string> LoadedLibraries() {
    std::vector<std::string> names;
    // Returning 0 makes the walk go on to the next library. The main program is listed with an
    // empty name and is passed over.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

// The libraries a window's renderer brought in (the GL driver and what it loads) stay loaded
// until the program ends: unloaded when the video stops, they take the names of their code
// with them, and the leak checker could only report their memory as an unknown module's.
void KeepLoadedSince(const std::vector<std::string>& before) {
    // RTLD_NOLOAD loads nothing, it only finds a library that is already there, and RTLD_NODELETE
    // then marks it to stay.
    for (const std::string& name : LoadedLibraries())
        if (std::find(before.begin(), before.end(), name) == before.end())
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
}  // namespace

// The SDL state behind a Window. Once construction has succeeded, exactly one of view and
// viewSurface is set, and the other methods choose their path by viewSurface: set for the headless
// surface, null whenever the view is a texture, which includes the headless fallback.
struct Window::Impl {
    // Null both for an id outside the table and for a slot whose texture was destroyed, so callers
    // have one thing to test.
    SDL_Texture* Texture(int id) const {
        return id >= 0 && static_cast<std::size_t>(id) < textures.size() ? textures[static_cast<std::size_t>(id)]
                                                                         : nullptr;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* view = nullptr;  // the game's own resolution
    std::vector<SDL_Texture*> textures;  // by id; null where one was destroyed
    // Slots to use again, the last freed first. A copy of a handle kept after its texture was
    // destroyed may therefore name a different texture later.
    std::vector<int> freeIds;
    bool videoStarted = false;
    bool tracing = false;
    bool software = false;  // the software renderer: copies, not triangles
    // Headless, the software renderer draws into this picture of the view, which the frame's
    // end scales into the hidden window itself.
    SDL_Surface* viewSurface = nullptr;
    // Scratch lists of DrawPieces, kept between calls so that their memory is used again.
    std::vector<GeometryVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCall> trace;
    std::vector<std::optional<Image>> tracedImages;  // by id
};

Window::Window(const RenderSettings& settings) : settings_(settings), impl_(std::make_unique<Impl>()) {
    // At least one pixel each way, since ViewArea divides by both sizes.
    settings_.viewWidth = std::max(1, settings_.viewWidth);
    settings_.viewHeight = std::max(1, settings_.viewHeight);
    if (settings_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The software renderer draws straight into the hidden window's own memory; left to
        // itself SDL would copy every frame through a GL texture, which costs more than the
        // drawing and loads a whole GL driver for nothing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Must be taken before the video starts, so that KeepLoadedSince can tell the libraries that
    // came with it from those loaded earlier.
    const std::vector<std::string> loadedBefore = LoadedLibraries();
    // Tried a second time without game controllers: a system where only they fail still gets its
    // window.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0 &&
        SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Couldn't start the video: ", SDL_GetError());
        return;
    }
    impl_->videoStarted = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.headless) flags = SDL_WINDOW_HIDDEN;
    impl_->window = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings_.width, settings_.height, flags);
    if (!impl_->window) {
        Log::Error("Couldn't open the window: ", SDL_GetError());
        return;
    }
    if (!settings_.headless) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (settings_.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        impl_->renderer = SDL_CreateRenderer(impl_->window, -1, rflags);
    } else if (SDL_GetWindowSurface(impl_->window)) {
        // ARGB8888 matters beyond the drawing: ScaleUp copies these pixels as whole 32-bit values
        // into the window.
        impl_->viewSurface = SDL_CreateRGBSurfaceWithFormat(0, settings_.viewWidth, settings_.viewHeight, 32,
                                                            SDL_PIXELFORMAT_ARGB8888);
        if (impl_->viewSurface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->viewSurface);
        // Complete at this point: view stays null, and a null render target then means this
        // surface.
        if (impl_->renderer) {
            impl_->software = true;
            SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
            IMG_Init(IMG_INIT_PNG);
            return;
        }
        // The pointer must be cleared as well as the surface freed, because width, EndFrame,
        // Present and ReadPixels would otherwise take the headless path.
        if (impl_->viewSurface) SDL_FreeSurface(impl_->viewSurface);
        impl_->viewSurface = nullptr;
    }
    // Reached when the accelerated renderer failed, or headless when the window has no surface or
    // no renderer could be made for the view's.
    if (!impl_->renderer)
        impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    KeepLoadedSince(loadedBefore);
    if (!impl_->renderer) {
        Log::Error("Couldn't make a renderer: ", SDL_GetError());
        return;
    }
    // Textures and the view share the window's own pixel order, for which the software
    // renderer has its fast blending copies; other orders go pixel by pixel.
    impl_->view = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    settings_.viewWidth, settings_.viewHeight);
    // A renderer without a view is of no use here, so it is taken down again and ok() reports
    // false.
    if (!impl_->view) {
        Log::Error("Couldn't make the ", settings_.viewWidth, "×", settings_.viewHeight, " view: ", SDL_GetError());
        SDL_DestroyRenderer(impl_->renderer);
        impl_->renderer = nullptr;
        return;
    }
    SDL_SetTextureScaleMode(impl_->view, SDL_ScaleModeNearest);
    SDL_RendererInfo info{};
    // Asked of the renderer itself, since the fallback above can have made a software one for a
    // visible window too. DrawPieces goes by this flag.
    impl_->software = SDL_GetRendererInfo(impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetTextureBlendMode(impl_->view, SDL_BLENDMODE_NONE);  // opaque: copied over the bars as it is
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    IMG_Init(IMG_INIT_PNG);
}

// The order matters: textures go before the renderer, which would free them itself and leave these
// pointers dangling, and the renderer goes before the surface it draws into. The video is stopped
// last, and only if it was started.
Window::~Window() {
    for (SDL_Texture* t : impl_->textures)
        if (t) SDL_DestroyTexture(t);
    if (impl_->view) SDL_DestroyTexture(impl_->view);
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->viewSurface) SDL_FreeSurface(impl_->viewSurface);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

bool Window::ok() const { return impl_->renderer != nullptr; }

std::string Window::backendName() const {
    SDL_RendererInfo info{};
    if (!impl_->renderer || SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return "none";
    return info.name;
}

int Window::width() const {
    int w = 0, h = 0;
    // Headless, the renderer's output is the view's surface, so its size would be the view's; the
    // window is asked instead. Otherwise the size is in real pixels, which on a high-density
    // display can be more than the window's own units.
    if (impl_->viewSurface) SDL_GetWindowSize(impl_->window, &w, &h);
    else if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    if (impl_->viewSurface) SDL_GetWindowSize(impl_->window, &w, &h);
    else if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return h;
}

// The part of the window the view covers, centred, at the largest whole scale that fits. A 640×360
// view in a 1500×800 window: 1500 / 640 and 800 / 360 both give 2, so it is 1280×720 at (110, 40).
// In a 320×200 window the whole scale is 0 and the fractional one 0.5, which gives 320×180 at (0,
// 10).
PixelRect Window::ViewArea() const {
    int w = width(), h = height();
    int vw = settings_.viewWidth, vh = settings_.viewHeight;
    int scale = std::min(w / vw, h / vh);
    PixelRect r;
    if (scale >= 1) {
        r.w = vw * scale;
        r.h = vh * scale;
    } else {
        // Smaller than the view itself: shrunk to fit, the one case of an uneven scale.
        float s = std::min(static_cast<float>(w) / static_cast<float>(vw), static_cast<float>(h) / static_cast<float>(vh));
        r.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(vw) * s)));
        r.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(vh) * s)));
    }
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

// Takes and returns fractions, of the window and of the view. A point on the bars falls outside
// 0..1: with 1500 pixels of window and the view 1280 wide at 110, f.x = 0 gives -110 / 1280, about
// -0.09, and f.x = 0.5 gives 640 / 1280 = 0.5.
Vector2 Window::WindowToView(Vector2 f) const {
    PixelRect a = ViewArea();
    if (a.w <= 0 || a.h <= 0) return {};
    return {(f.x * static_cast<float>(width()) - static_cast<float>(a.x)) / static_cast<float>(a.w),
            (f.y * static_cast<float>(height()) - static_cast<float>(a.y)) / static_cast<float>(a.h)};
}

namespace {
// Stores the texture in the slot freed last, or in a new one at the end if none is free, and
// returns its index as the id. The table thus grows no longer than the largest number of textures
// alive at once.
int Keep(std::vector<SDL_Texture*>& textures, std::vector<int>& freeIds, SDL_Texture* t) {
    if (freeIds.empty()) {
        textures.push_back(t);
        return static_cast<int>(textures.size()) - 1;
    }
    int id = freeIds.back();
    freeIds.pop_back();
    textures[static_cast<std::size_t>(id)] = t;
    return id;
}
}  // namespace

TextureHandle Window::CreateTexture(const Image& image) {
    if (!impl_->renderer || image.empty()) return {};
    SDL_Texture* t = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width(),
                                       image.height());
    if (!t) {
        Log::Error("Couldn't make a texture: ", SDL_GetError());
        return {};
    }
    // Image holds its bytes in the order R, G, B, A, while the texture wants ARGB8888, so they are
    // converted on the way.
    std::vector<Uint8> argb(image.bytes().size());
    SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.bytes().data(), image.width() * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width() * 4);
    SDL_UpdateTexture(t, nullptr, argb.data(), image.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    int id = Keep(impl_->textures, impl_->freeIds, t);
    // The copy that TracedImage hands out. The list is first brought to the length of the texture
    // table, so the id is a valid index in it; textures made while keepImages_ is off have no
    // copy.
    if (keepImages_) {
        impl_->tracedImages.resize(impl_->textures.size());
        impl_->tracedImages[static_cast<std::size_t>(id)] = image;
    }
    return {id, image.width(), image.height()};
}

// Uses neither the window nor the renderer, which lets TextureCache run it on a worker. A failure
// is carried in the result's error instead of being logged, and UploadTexture passes it on.
DecodedImage DecodedImage::Read(const std::string& file) {
    DecodedImage out;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        out.error = file + ": " + IMG_GetError();
        return out;
    }
    // Once into the textures' pixel order, and from there into the texture.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        out.error = file + ": " + SDL_GetError();
        return out;
    }
    out.width = argb->w;
    out.height = argb->h;
    const std::size_t row = static_cast<std::size_t>(argb->w) * 4;
    out.pixels.resize(row * static_cast<std::size_t>(argb->h));
    // Copied row by row because a surface may pad its rows: its pitch can be more than width × 4,
    // while UploadTexture expects rows with no gaps.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(out.pixels.data() + row * static_cast<std::size_t>(y),
                    static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch, row);
    SDL_FreeSurface(argb);
    return out;
}

TextureHandle Window::LoadTexture(const std::string& file, std::vector<std::uint8_t>* alpha, std::string* error) {
    if (!impl_->renderer) return {};
    return UploadTexture(DecodedImage::Read(file), alpha, error);
}

// Makes a texture of decoded pixels and, if asked, a list of their alpha, one byte a pixel. What
// went wrong with the image or the texture goes into error for the caller to report, and the
// handle returned is then the default one.
TextureHandle Window::UploadTexture(const DecodedImage& image, std::vector<std::uint8_t>* alpha, std::string* error) {
    if (!impl_->renderer) return {};
    if (!image.error.empty() || image.width <= 0 || image.height <= 0) {
        if (error) *error = image.error.empty() ? "an empty image" : image.error;
        return {};
    }
    const int pitch = image.width * 4;
    SDL_Texture* t = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                       image.height);
    if (!t) {
        if (error) *error = SDL_GetError();
        return {};
    }
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    if (alpha) {
        alpha->resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
        const Uint32* px = reinterpret_cast<const Uint32*>(image.pixels.data());
        // In ARGB8888 alpha is the top byte of the 32-bit value: 0x80FF0000 >> 24 is 0x80, or 128.
        for (std::size_t i = 0; i < alpha->size(); ++i) (*alpha)[i] = static_cast<std::uint8_t>(px[i] >> 24);
    }
    int id = Keep(impl_->textures, impl_->freeIds, t);
    if (keepImages_) {
        Image traced(image.width, image.height);
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), pitch,
                          SDL_PIXELFORMAT_RGBA32, traced.bytes().data(), pitch);
        impl_->tracedImages.resize(impl_->textures.size());
        impl_->tracedImages[static_cast<std::size_t>(id)] = std::move(traced);
    }
    return {id, image.width, image.height};
}

// A texture that can be drawn into, as CopyInto needs; those from CreateTexture and UploadTexture
// cannot. Its pixels are undefined until CopyInto clears it.
TextureHandle Window::CreateCanvas(int width, int height) {
    if (!impl_->renderer || width <= 0 || height <= 0) return {};
    SDL_Texture* t =
        SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        Log::Error("Couldn't make a ", width, "×", height, " texture: ", SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return {Keep(impl_->textures, impl_->freeIds, t), width, height};
}

// Frees the slot for a later texture and resets the caller's handle, even when that named nothing.
void Window::DestroyTexture(TextureHandle& texture) {
    if (texture.id >= 0 && static_cast<std::size_t>(texture.id) < impl_->textures.size()) {
        SDL_Texture*& t = impl_->textures[static_cast<std::size_t>(texture.id)];
        // A second copy of the handle finds null here. Without this test the id would enter
        // freeIds twice, and two later textures would share one slot.
        if (t) {
            SDL_DestroyTexture(t);
            t = nullptr;
            impl_->freeIds.push_back(texture.id);
            if (static_cast<std::size_t>(texture.id) < impl_->tracedImages.size())
                impl_->tracedImages[static_cast<std::size_t>(texture.id)].reset();
        }
    }
    texture = {};
}

// Each slot is either in use or listed once in freeIds, so the difference is the number alive.
std::size_t Window::liveTextures() const { return impl_->textures.size() - impl_->freeIds.size(); }

// Replaces the whole content of the canvas: it is cleared to transparent, then each from[i] is
// copied to to[i], up to the end of the shorter list. With no source texture it is only cleared.
void Window::CopyInto(TextureHandle canvas, TextureHandle source, const std::vector<PixelRect>& from,
                      const std::vector<PixelRect>& to) {
    SDL_Texture* target = impl_->Texture(canvas.id);
    SDL_Texture* src = impl_->Texture(source.id);
    if (!target) return;
    // Put back at the end, so a canvas can be filled in the middle of a frame without sending the
    // later draws astray.
    SDL_Texture* previous = SDL_GetRenderTarget(impl_->renderer);
    SDL_SetRenderTarget(impl_->renderer, target);
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 0);
    SDL_RenderClear(impl_->renderer);
    if (src) {
        // Copied unblended to keep colour and alpha as they are. Blended over the empty canvas, a
        // half transparent pixel would have its colour halved here, and halved again when the
        // canvas is drawn.
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
        // The tint of the last Draw stays on a texture, so it has to be reset or it would be baked
        // into the canvas.
        SDL_SetTextureColorMod(src, 255, 255, 255);
        SDL_SetTextureAlphaMod(src, 255);
        for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
            SDL_Rect s{from[i].x, from[i].y, from[i].w, from[i].h};
            SDL_Rect d{to[i].x, to[i].y, to[i].w, to[i].h};
            SDL_RenderCopy(impl_->renderer, src, &s, &d);
        }
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(impl_->renderer, previous);
}

// Must come before the frame's draws: from here on they go into the view and count in its pixels,
// not the window's.
void Window::BeginFrame(Color bg) {
    if (!impl_->renderer) return;
    SDL_SetRenderTarget(impl_->renderer, impl_->view);  // null headless: the view's own picture
    SDL_SetRenderDrawColor(impl_->renderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(impl_->renderer);
}

// Copies one part of a texture into the view. The angle is in degrees, clockwise, about center,
// which is measured from the target's top left corner.
void Window::Draw(TextureHandle texture, PixelRect source, DrawRect target, Color tint, double angle, Vector2 center,
                  bool flipX) {
    SDL_Texture* t = impl_->renderer ? impl_->Texture(texture.id) : nullptr;
    if (!t) return;
    if (impl_->tracing) impl_->trace.push_back({texture.id, source, target, tint, angle, center, flipX, {}, {}});
    // Tint and alpha are state of the texture, not of the copy, so they are set on every call;
    // otherwise the previous draw's tint would carry over.
    SDL_SetTextureColorMod(t, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(t, Byte(tint.a));
    SDL_Rect src{source.x, source.y, source.w, source.h};
    SDL_FRect dst{target.x, target.y, target.w, target.h};
    if (angle == 0 && !flipX) {
        SDL_RenderCopyF(impl_->renderer, t, &src, &dst);
    } else {
        SDL_FPoint c{center.x, center.y};
        SDL_RenderCopyExF(impl_->renderer, t, &src, &dst, angle, &c, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

// The white texture is not used for drawing, only named in the trace, where a fill then reads like
// a tinted copy of one pixel.
void Window::FillRect(TextureHandle white, DrawRect target, Color color) {
    if (!impl_->renderer) return;
    if (impl_->tracing) impl_->trace.push_back({white.id, {0, 0, 1, 1}, target, color, 0, {}, false, {}, {}});
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl_->renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_FRect r{target.x, target.y, target.w, target.h};
    SDL_RenderFillRectF(impl_->renderer, &r);
}

namespace {
// Draws one copy of a texture under another blend mode, then gives it back the usual one.
template <typename DrawFn>
void DrawWithBlend(SDL_Texture* t, SDL_BlendMode mode, DrawFn draw) {
    // The mode has to be put back, because Draw sets none itself and relies on textures being left
    // in blend mode.
    if (!t) return;
    SDL_SetTextureBlendMode(t, mode);
    draw();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}
}  // namespace

// Overwrites what lies beneath without blending, so it suits only a source whose every pixel is
// opaque, which TextureCache::Opaque can tell: a transparent pixel would show its bare colour.
void Window::DrawOpaque(TextureHandle texture, PixelRect source, DrawRect target, Color tint) {
    DrawWithBlend(impl_->renderer ? impl_->Texture(texture.id) : nullptr, SDL_BLENDMODE_NONE,
                  [&] { Draw(texture, source, target, tint); });
}

// Adds the source's colour times its alpha to what is there, up to the limit: 200 beneath and 100
// at half alpha give 250.
void Window::DrawAdditive(TextureHandle texture, PixelRect source, DrawRect target, Color tint) {
    DrawWithBlend(impl_->renderer ? impl_->Texture(texture.id) : nullptr, SDL_BLENDMODE_ADD,
                  [&] { Draw(texture, source, target, tint); });
}

// Draws many upright parts of one texture in the order given. An accelerated renderer gets them as
// a single list of triangles; the software renderer and a trace get one Draw per piece, so a trace
// has an entry for each.
void Window::DrawPieces(TextureHandle texture, const std::vector<Piece>& pieces) {
    SDL_Texture* t = impl_->renderer ? impl_->Texture(texture.id) : nullptr;
    if (!t || pieces.empty()) return;
    if (impl_->software || impl_->tracing) {
        for (const Piece& p : pieces) Draw(texture, p.source, p.target, p.tint);
        return;
    }
    std::vector<GeometryVertex>& v = impl_->vertices;
    std::vector<int>& index = impl_->indices;
    v.clear();
    index.clear();
    // Texture coordinates run from 0 to 1 over the whole texture: a source at x = 32, 32 wide, in
    // a texture of 128 goes from 0.25 to 0.5.
    float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    for (const Piece& p : pieces) {
        float u0 = static_cast<float>(p.source.x) / tw, u1 = static_cast<float>(p.source.x + p.source.w) / tw;
        float v0 = static_cast<float>(p.source.y) / th, v1 = static_cast<float>(p.source.y + p.source.h) / th;
        Uint8 r = Byte(p.tint.r), g = Byte(p.tint.g), b = Byte(p.tint.b), a = Byte(p.tint.a);
        const DrawRect& d = p.target;
        // The piece's four corners, clockwise from the top left, start at this index, and its two
        // triangles share a diagonal. For the second piece base is 4, so its indices are 4, 5, 6
        // and 4, 6, 7.
        int base = static_cast<int>(v.size());
        v.push_back({{d.x, d.y}, r, g, b, a, {u0, v0}});
        v.push_back({{d.x + d.w, d.y}, r, g, b, a, {u1, v0}});
        v.push_back({{d.x + d.w, d.y + d.h}, r, g, b, a, {u1, v1}});
        v.push_back({{d.x, d.y + d.h}, r, g, b, a, {u0, v1}});
        for (int k : {0, 1, 2, 0, 2, 3}) index.push_back(base + k);
    }
    // The tints are already in the corners' colours. The texture's own tint multiplies with them,
    // so what an earlier Draw left there must be reset to white.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderGeometry(impl_->renderer, t, reinterpret_cast<const SDL_Vertex*>(v.data()), static_cast<int>(v.size()),
                       index.data(), static_cast<int>(index.size()));
}

void Window::DrawLine(Vector2 a, Vector2 b, Color color) {
    if (!impl_->renderer) return;
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl_->renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderDrawLineF(impl_->renderer, a.x, a.y, b.x, b.y);
}

// The casts to SDL_Vertex need the same layout, not just the same size: position, colour, then
// texture coordinates. This check would not notice two fields being swapped.
static_assert(sizeof(GeometryVertex) == sizeof(SDL_Vertex), "GeometryVertex is drawn as SDL_Vertex");

void Window::DrawGeometry(TextureHandle texture, const GeometryVertex* vertices, int vertexCount, const int* indices,
                          int indexCount) {
    if (!impl_->renderer || vertexCount <= 0) return;
    // The trace takes copies of both arrays, as the caller's memory may be gone by the time it is
    // read.
    if (impl_->tracing)
        impl_->trace.push_back({texture.id, {}, {}, {}, 0, {}, false,
                                std::vector<GeometryVertex>(vertices, vertices + vertexCount),
                                std::vector<int>(indices, indices + indexCount)});
    SDL_Texture* t = impl_->Texture(texture.id);
    // Without a texture the triangles are still drawn, in their corners' colours alone.
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(impl_->renderer, t, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                       indexCount);
}

namespace {
// The view into the window at a whole scale, each pixel a square of them.
void ScaleUp(const SDL_Surface* view, SDL_Surface* window, PixelRect area, int scale) {
    // Each view row is widened into one window row, which is then copied to the scale - 1 rows
    // below it. Both surfaces must have 32-bit pixels in the same order, and area must be exactly
    // the view times the scale and lie inside the window, since nothing is clipped.
    for (int y = 0; y < view->h; ++y) {
        const Uint32* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(view->pixels) + y * view->pitch);
        // The pitch counts bytes, so the row is found through a byte pointer, and area.x is added
        // only after the cast, where it counts pixels.
        Uint8* first = static_cast<Uint8*>(window->pixels) + (area.y + y * scale) * window->pitch;
        Uint32* row = reinterpret_cast<Uint32*>(first) + area.x;
        if (scale == 2) {
            for (int x = 0; x < view->w; ++x) row[2 * x] = row[2 * x + 1] = from[x];
        } else {
            for (int x = 0; x < view->w; ++x)
                for (int k = 0; k < scale; ++k) row[x * scale + k] = from[x];
        }
        for (int k = 1; k < scale; ++k)
            std::memcpy(first + k * window->pitch + area.x * 4, row, static_cast<std::size_t>(area.w) * 4);
    }
}
}  // namespace

// Brings the finished view into the window, with black bars where it does not reach. Nothing is
// visible until Present.
void Window::EndFrame() {
    if (!impl_->renderer) return;
    if (impl_->viewSurface) {
        SDL_RenderFlush(impl_->renderer);  // the queued draws, into the view's picture
        SDL_Surface* out = SDL_GetWindowSurface(impl_->window);
        if (!out) return;
        PixelRect a = ViewArea();
        // The surface keeps what was drawn before, so the bars are painted black anew before the
        // view goes on top.
        if (a.x > 0 || a.y > 0 || a.w < out->w || a.h < out->h) SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
        // Gives 0 when the view had to be shrunk: 320 / 640 is 0, which sends it to SDL_BlitScaled
        // below.
        int scale = a.w / settings_.viewWidth;
        // RGB888 here is also 32 bits a pixel with the colours in the same places and the top byte
        // unused, so values can be copied unchanged.
        bool sameOrder = out->format->format == SDL_PIXELFORMAT_RGB888 || out->format->format == SDL_PIXELFORMAT_ARGB8888;
        if (sameOrder && scale >= 1 && a.w == settings_.viewWidth * scale &&
            a.h == settings_.viewHeight * scale) {
            ScaleUp(impl_->viewSurface, out, a, scale);
        } else {
            SDL_Rect dst{a.x, a.y, a.w, a.h};
            SDL_BlitScaled(impl_->viewSurface, nullptr, out, &dst);
        }
        return;
    }
    // A null target is the window itself; without this the view would be copied into itself.
    SDL_SetRenderTarget(impl_->renderer, nullptr);
    PixelRect a = ViewArea();
    // The bars only where the view leaves some: at 1280×720 it covers the window.
    if (a.x > 0 || a.y > 0 || a.w < width() || a.h < height()) {
        SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
        SDL_RenderClear(impl_->renderer);
    }
    SDL_Rect dst{a.x, a.y, a.w, a.h};
    SDL_RenderCopy(impl_->renderer, impl_->view, nullptr, &dst);
}

void Window::Present() {
    if (impl_->viewSurface) SDL_UpdateWindowSurface(impl_->window);
    else if (impl_->renderer) SDL_RenderPresent(impl_->renderer);
}

// Reads the whole window, bars included, not just the view. With a window renderer it belongs
// between EndFrame and Present, since the back buffer's content is undefined once presented.
std::optional<Image> Window::ReadPixels() {
    if (!impl_->renderer) return std::nullopt;
    Image image(width(), height());
    if (SDL_Surface* out = impl_->viewSurface ? SDL_GetWindowSurface(impl_->window) : nullptr) {
        // The surface must match the image's size exactly, because the conversion writes as many
        // rows and columns as the surface has.
        if (!image.empty() && out->w == image.width() && out->h == image.height() &&
            SDL_ConvertPixels(out->w, out->h, out->format->format, out->pixels, out->pitch, SDL_PIXELFORMAT_RGBA32,
                              image.bytes().data(), image.width() * 4) == 0)
            return image;
        Log::Error("Couldn't read the frame: ", SDL_GetError());
        return std::nullopt;
    }
    if (image.empty() || SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes().data(),
                                              image.width() * 4) != 0) {
        Log::Error("Couldn't read the frame: ", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

// Begins an empty recording: what an earlier trace still held is dropped.
void Window::StartTrace() {
    impl_->tracing = true;
    impl_->trace.clear();
}

// The list is moved out to the caller; StartTrace clears what is left before the next recording.
std::vector<DrawCall> Window::StopTrace() {
    impl_->tracing = false;
    return std::move(impl_->trace);
}

// Null if no copy was kept for the texture. The pointer leads into the table itself, so it holds
// only until that texture is destroyed or another one is made, which can move the table.
const Image* Window::TracedImage(int texture) const {
    if (texture < 0 || static_cast<std::size_t>(texture) >= impl_->tracedImages.size()) return nullptr;
    const auto& image = impl_->tracedImages[static_cast<std::size_t>(texture)];
    return image ? &*image : nullptr;
}

void Window::ToggleFullscreen() { SetFullscreen(!fullscreen()); }

// The desktop flag includes the bit of exclusive full screen, so either kind counts.
bool Window::fullscreen() const {
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The display keeps its resolution and the window is stretched over it. Nothing else needs
// telling, as ViewArea works from the current size at every call.
void Window::SetFullscreen(bool full) {
    if (!impl_->window || settings_.headless || full == fullscreen()) return;
    SDL_SetWindowFullscreen(impl_->window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// The largest whole multiple of w × h that the display has room for, bars of the desktop left out.
// With 1920×1040 usable and 640×360 asked, 3 fit across but 2 down, so it is 2. It is 1 when
// nothing larger fits or the display's size is not known.
int Window::LargestScaleThatFits(int w, int h) const {
    SDL_Rect usable{0, 0, 0, 0};
    int display = impl_->window ? SDL_GetWindowDisplayIndex(impl_->window) : 0;
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 1;
    return std::max(1, std::min(usable.w / std::max(1, w), usable.h / std::max(1, h)));
}

// Ignored in full screen, where the size is the display's. The window is centred again because it
// grows from its top left corner and could otherwise reach past the screen's edge.
void Window::SetScale(int scale, int w, int h) {
    if (!impl_->window || settings_.headless || scale < 1 || fullscreen()) return;
    SDL_SetWindowSize(impl_->window, w * scale, h * scale);
    SDL_SetWindowPosition(impl_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace engine
