#pragma once
// Draws the world: a window (or an off-screen surface when headless), the main camera's
// view, tile maps and sprites in sorting order. Step 8 of the frame.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SpriteRenderer;
class TileMapRenderer;
class Camera;

struct SpriteFrame {
    SDL_Texture* texture = nullptr;
    SDL_Texture* silhouette = nullptr;  // white with the sprite's alpha, for the flash
    int x = 0, y = 0, w = 0, h = 0;
    Vector2 pivot{0.5f, 0.5f};  // of the frame, from its bottom left, in 0..1
    float pixelsPerUnit = 32;
};

struct RenderSettings {
    int width = 1280;
    int height = 720;
    std::string title = "Nightspire";
    bool headless = false;  // no window shown; software rendering for exact screenshots
    bool vsync = true;
};

class Renderer2D : public EngineSystem {
public:
    // The draw order of sorting layers, back to front.
    static const std::vector<std::string>& SortingLayers();

    explicit Renderer2D(RenderSettings settings);
    ~Renderer2D() override;
    // False (with the reason logged) when no window or renderer could be made.
    bool ok() const { return renderer_ != nullptr; }

    void Render() override;
    // Renders the current frame and writes it as PNG.
    bool SaveScreenshot(const std::string& file);
    void ToggleFullscreen();
    // Handles the window's own events (resize, fullscreen keys); false for others.
    bool HandleEvent(const SDL_Event& e);
    int width() const { return width_; }
    int height() const { return height_; }

    // A sprite by content path ("Sprites/hero.png#idle_0"); null if it cannot be loaded.
    const SpriteFrame* Sprite(const std::string& path);
    std::size_t drawnLastFrame() const { return drawn_; }

private:
    void Draw();
    void DrawTiles(TileMapRenderer& map, const Camera& cam, float ppu);
    void DrawSprite(SpriteRenderer& s, const Camera& cam, float ppu);
    SDL_Texture* Texture(const std::string& file, SDL_Texture** silhouette);

    RenderSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        SDL_Texture* silhouette = nullptr;
        int w = 0, h = 0;
    };
    std::map<std::string, TextureEntry> textures_;
    std::map<std::string, std::unique_ptr<SpriteFrame>> frames_;
    std::map<std::string, bool> failed_;
    std::size_t drawn_ = 0;
};

}  // namespace engine
