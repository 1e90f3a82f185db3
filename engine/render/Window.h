#pragma once
// The picture's way to the screen: a window (or a hidden off-screen one when headless), the
// view drawn at the game's own resolution, and that view shown at the largest whole scale
// that fits the window, the rest letterboxed. Pixel art stays crisp and every pixel row is
// as wide as the next, whatever the window's size.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

struct RenderSettings {
    int width = 1280;  // the window, in pixels
    int height = 720;
    // The game's own resolution: 20 × 11.25 units of 32-pixel art.
    int viewWidth = 640;
    int viewHeight = 360;
    std::string title = "Nightspire";
    bool headless = false;  // no window shown; software rendering for exact screenshots
    bool vsync = true;
    // False: frames are drawn only when a picture is asked for (a headless screenshot).
    bool drawEveryFrame = true;
};

// A texture made by the window; the id is its own.
struct TextureHandle {
    int id = -1;
    int width = 0, height = 0;
    bool valid() const { return id >= 0; }
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct DrawRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// A corner of a drawn triangle, in the view's pixels, with its texture coordinate in 0..1.
struct GeometryVertex {
    Vector2 position;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    Vector2 uv;
};

class Window {
public:
    explicit Window(const RenderSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (with the reason logged) when no window or renderer could be made.
    bool ok() const;
    bool headless() const { return settings_.headless; }
    // The drawing backend in use ("software", "opengl", ...).
    std::string backendName() const;
    const RenderSettings& settings() const { return settings_; }
    // The window's drawable size in pixels.
    int width() const;
    int height() const;
    // Where the view sits in the window, in window pixels.
    PixelRect ViewArea() const;
    // A point given as a fraction of the window's size, in the view's viewport coordinates
    // ((0, 0) top left, (1, 1) bottom right; outside the letterbox it is outside 0..1).
    Vector2 WindowToView(Vector2 windowFraction) const;

    TextureHandle CreateTexture(const Image& image);

    // A frame: BeginFrame clears the view, draws go into the view in its pixels, EndFrame
    // scales the view into the window; Present shows it.
    void BeginFrame(Color background);
    void Draw(TextureHandle texture, PixelRect source, DrawRect target, Color tint, double angleDegrees = 0,
              Vector2 center = {}, bool flipX = false);
    // A one-pixel line in the view's pixels (overlays).
    void DrawLine(Vector2 a, Vector2 b, Color color);
    // Triangles in one call (particles); an invalid texture draws them in their colours alone.
    void DrawGeometry(TextureHandle texture, const GeometryVertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    void EndFrame();
    void Present();
    // The window's picture as EndFrame left it.
    std::optional<Image> ReadPixels();
    void ToggleFullscreen();

private:
    struct Impl;
    RenderSettings settings_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
