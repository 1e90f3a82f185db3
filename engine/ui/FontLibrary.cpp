/*
 * Turns texts into white RGBA pictures through SDL_ttf and keeps both the pictures and the opened
 * fonts in maps. Render answers from images_ when it can; otherwise Open supplies the font,
 * SDL_ttf draws the text, and the pixels are copied into an Image the library owns. Render stamps
 * each picture it returns with frame_, and EndFrame advances that counter and drops pictures whose
 * stamp is too old.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"

namespace engine {

struct FontLibrary::Font {
    TTF_Font* font = nullptr;
    ~Font() {
        if (font) TTF_CloseFont(font);
    }
};

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() { Clear(); }

void FontLibrary::Clear() {
    images_.clear();
    fonts_.clear();
}

FontLibrary::Font* FontLibrary::Open(const std::string& font, int size) {
    auto key = std::make_pair(font, size);
    // An entry whose font is null counts as found too, so a font and size that failed is not tried
    // or logged again until Clear.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("Text can't be drawn: ", TTF_GetError());
        return (fonts_[key] = std::make_unique<Font>()).get();
    }
    auto f = std::make_unique<Font>();
    // A name that is not a safe relative path leaves `file` empty and goes straight to the
    // fallback font.
    std::string file = ContentPaths::IsSafeRelative(font) ? ContentPaths::AssetFile(font) : std::string();
    if (!file.empty()) f->font = TTF_OpenFont(file.c_str(), size);
    if (!f->font) {
        Log::Error("The font ", font, " (", file, ") can't be opened: ", TTF_GetError(), "; using ", FallbackFont);
        f->font = TTF_OpenFont(FallbackFont, size);
        if (!f->font) Log::Error("The fallback font ", FallbackFont, " can't be opened either: ", TTF_GetError());
    }
    return (fonts_[key] = std::move(f)).get();
}

const Image* FontLibrary::Render(const std::string& font, int size, const std::string& text, int wrapWidth,
                                 TextAlignment alignment) {
    if (text.empty() || size <= 0) return nullptr;
    Key key{font, size, wrapWidth, static_cast<int>(alignment), text};
    if (auto it = images_.find(key); it != images_.end()) {
        it->second.lastAsked = frame_;
        return it->second.image.get();
    }
    Font* f = Open(font, size);
    if (!f || !f->font) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (wrapWidth > 0) {
        // The alignment is a setting of the TTF_Font, which all texts of this font and size share,
        // so it is set before each wrapped drawing.
        TTF_SetFontWrappedAlign(f->font, alignment == TextAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                         : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                             : TTF_WRAPPED_ALIGN_LEFT);
        s = TTF_RenderUTF8_Blended_Wrapped(f->font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    } else {
        s = TTF_RenderUTF8_Blended(f->font, text.c_str(), white);
    }
    if (!s) {
        Log::Error("Couldn't draw the text \"", text, "\": ", TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    auto image = std::make_unique<Image>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Row by row, because a surface's pitch may be more than w * 4 while the image's rows follow
    // each other without gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image->bytes().data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    ++renders_;
    Picture& p = images_[key];
    p.image = std::move(image);
    p.lastAsked = frame_;
    return p.image.get();
}

void FontLibrary::EndFrame() {
    ++frame_;
    // A picture last asked for in frame 10 stays while frame_ is at most 130 and goes at 131.
    for (auto it = images_.begin(); it != images_.end();)
        it = frame_ - it->second.lastAsked > KeptFrames ? images_.erase(it) : std::next(it);
}

}  // namespace engine
