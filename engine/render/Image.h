#pragma once
// An RGBA picture in memory: loaded from and saved as PNG, read pixel by pixel. The renderer
// makes its textures from these and hands its frames back as these.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height);  // transparent black

    // Empty (with the reason in `error`) when the file is missing or not an image.
    static std::optional<Image> Load(const std::string& file, std::string* error);
    bool SavePng(const std::string& file, std::string* error) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba c);
    // Rows top to bottom, four bytes a pixel.
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // Different for every picture made, so a cache keyed by address can tell a new picture
    // that took the place of a freed one.
    std::uint64_t serial() const { return serial_; }

private:
    static std::uint64_t NextSerial();
    int width_ = 0, height_ = 0;
    std::uint64_t serial_ = NextSerial();
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
