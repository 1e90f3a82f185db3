/*
 * Keeps pictures as tightly packed RGBA bytes and moves them to and from files. Load lets
 * SDL_image decode the file, converts the result to one pixel layout and copies it in; SavePng
 * hands the same bytes to libpng. At and Set share one offset formula and accept coordinates
 * outside the picture.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>

namespace engine {

// Runs as a member initialiser, so a copied or moved picture takes its source's number instead of
// a new one.
std::uint64_t Image::NextSerial() {
    static std::uint64_t next = 0;
    return ++next;
}

// Negative sizes become 0. The byte count uses the members, which are declared before bytes_ and
// so are already set, and is widened before multiplying.
Image::Image(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

std::optional<Image> Image::Load(const std::string& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        if (error) *error = file + ": " + IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 means the bytes r, g, b, a in memory on either byte order, as At and Set expect.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = file + ": " + SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.bytes_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool Image::SavePng(const std::string& file, std::string* error) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;
    // Fast compression: a screenshot is written once and read by tools; at the default level
    // the compression took longer than the whole headless run it ends.
    png.flags = PNG_IMAGE_FLAG_FAST;
    bool ok = !empty() && png_image_write_to_file(&png, file.c_str(), 0, bytes_.data(), width_ * 4, nullptr) != 0;
    if (!ok && error) *error = "couldn't save " + file + ": " + (empty() ? "the picture is empty" : png.message);
    png_image_free(&png);
    return ok;
}

// Outside the picture it answers transparent black. In a picture 10 wide, (3, 2) starts at byte (2
// * 10 + 3) * 4 = 92.
Rgba Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = bytes_.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = bytes_.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

}  // namespace engine
