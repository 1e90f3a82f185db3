#pragma once
// Text turned into pictures with TrueType fonts. Each picture (white, with the glyphs'
// coverage as alpha; tinted when drawn) is made once per font, size, width and text and then
// kept, so a frame that shows the same texts again costs no rendering. Only the texts asked
// for lately are kept: a clock shows a new text every second for as long as the game runs.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Image.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

class FontLibrary {
public:
    static constexpr const char* FallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static FontLibrary& Shared();
    ~FontLibrary();

    // Null for an empty text or when no font could be opened (logged once per font).
    // wrapWidth > 0 breaks lines at that many pixels.
    const Image* Render(const std::string& font, int size, const std::string& text, int wrapWidth = 0,
                        TextAlignment alignment = TextAlignment::Left);
    // A picture not asked for in this many frames goes (it stays valid until the frame ends).
    static constexpr std::size_t KeptFrames = 120;
    // The end of a drawn frame: pictures not asked for lately are forgotten.
    void EndFrame();
    // Pictures made so far (each one a rendering; cached ones are not counted again).
    std::size_t renders() const { return renders_; }
    std::size_t cached() const { return images_.size(); }
    void Clear();

private:
    struct Font;
    Font* Open(const std::string& font, int size);
    using Key = std::tuple<std::string, int, int, int, std::string>;
    struct Picture {
        std::unique_ptr<Image> image;
        std::size_t lastAsked = 0;
    };
    std::map<Key, Picture> images_;
    std::size_t frame_ = 0;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
    std::size_t renders_ = 0;
};

}  // namespace engine
