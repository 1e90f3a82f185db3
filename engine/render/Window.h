#pragma once
// The picture's way to the screen: a window (or a hidden off-screen one when headless), the
// view drawn at the game's own resolution, and that view shown at the largest whole scale
// that fits the window, the rest letterboxed. Pixel art stays crisp and every pixel row is
// as wide as the next, whatever the window's size.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// One draw as the window was asked for it, recorded while tracing (a benchmark replays them
// with nothing but the library's own calls).
struct DrawCall {
    int texture = -1;
    PixelRect source;
    DrawRect target;
    Color tint;
    double angle = 0;
    Vector2 center;
    bool flipX = false;
    std::vector<GeometryVertex> vertices;  // triangles instead of a copy, when not empty
    std::vector<int> indices;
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
    // An image file straight into a texture, with the image's alpha row by row in `alpha`;
    // invalid (the reason in `error`) when the file is missing or not an image.
    TextureHandle LoadTexture(const std::string& file, std::vector<std::uint8_t>* alpha, std::string* error);
    // Frees the texture and empties the handle; its id may be given to a later texture.
    void DestroyTexture(TextureHandle& texture);
    // A transparent texture of that size, drawn into with CopyInto.
    TextureHandle CreateCanvas(int width, int height);
    // Clears the canvas to transparent and copies the pieces of `source` into it as they are,
    // alpha included, so drawing the canvas later blends exactly as drawing the pieces would.
    void CopyInto(TextureHandle canvas, TextureHandle source, const std::vector<PixelRect>& from,
                  const std::vector<PixelRect>& to);
    std::size_t liveTextures() const;

    // A frame: BeginFrame clears the view, draws go into the view in its pixels, EndFrame
    // scales the view into the window; Present shows it.
    void BeginFrame(Color background);
    void Draw(TextureHandle texture, PixelRect source, DrawRect target, Color tint, double angleDegrees = 0,
              Vector2 center = {}, bool flipX = false);
    // A copy of a picture with no transparent pixel: written over, not blended (the same
    // pixels, for less work).
    void DrawOpaque(TextureHandle texture, PixelRect source, DrawRect target, Color tint);
    // A picture added to the view's colours (lights): black adds nothing, white saturates.
    void DrawAdditive(TextureHandle texture, PixelRect source, DrawRect target, Color tint);
    // Pieces of one texture in a single call where the backend draws triangles as fast as
    // copies; the software renderer gets them as copies, which it blends exactly as one
    // piece at a time.
    struct Piece {
        PixelRect source;
        DrawRect target;
        Color tint;
    };
    void DrawPieces(TextureHandle texture, const std::vector<Piece>& pieces);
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
    bool fullscreen() const;
    void SetFullscreen(bool full);
    // The largest whole multiple of a w x h picture whose window fits the screen (at least 1).
    int LargestScaleThatFits(int w, int h) const;
    // Sizes the window (out of fullscreen) to `scale` times a w x h picture, centred.
    void SetScale(int scale, int w, int h);

    // Records every draw into the view from now on, until StopTrace hands them over.
    void StartTrace();
    std::vector<DrawCall> StopTrace();
    // From now on keeps the picture each new texture is made from (a replay makes its own).
    void KeepImages() { keepImages_ = true; }
    // The picture a texture was made from, when kept; null for others.
    const Image* TracedImage(int texture) const;

private:
    struct Impl;
    RenderSettings settings_;
    std::unique_ptr<Impl> impl_;
    bool keepImages_ = false;
};

}  // namespace engine
