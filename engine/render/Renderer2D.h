#pragma once
// Draws the world: the main camera's view of the live tile maps and sprites, in sorting
// order, into the window's view at whole pixels. Step 8 of the frame.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"

namespace engine {

class SpriteRenderer;
class TileMapRenderer;
class Camera;
class ParticleSystem;

struct SpriteFrame {
    TextureHandle texture;
    TextureHandle silhouette;  // white with the sprite's alpha, for the flash
    int x = 0, y = 0, w = 0, h = 0;
    Vector2 pivot{0.5f, 0.5f};  // of the frame, from its bottom left, in 0..1
    float pixelsPerUnit = 32;
};

class Renderer2D : public EngineSystem {
public:
    // The draw order of sorting layers, back to front.
    static const std::vector<std::string>& SortingLayers();

    explicit Renderer2D(RenderSettings settings);
    ~Renderer2D() override;
    // False (with the reason logged) when no window or renderer could be made.
    bool ok() const { return window_.ok(); }

    // Draws and shows the frame, unless frames are drawn only on demand.
    void Render() override;
    // Draws the current frame and returns it, or writes it as PNG.
    std::optional<Image> Capture();
    bool SaveScreenshot(const std::string& file);
    void ToggleFullscreen() { window_.ToggleFullscreen(); }
    Window& window() { return window_; }
    int width() const { return window_.width(); }
    int height() const { return window_.height(); }

    // A sprite by content path ("Sprites/hero.png#idle_0"); null if it cannot be loaded.
    const SpriteFrame* Sprite(const std::string& path);
    // A picture made in memory (a line of text) as a texture, made once per image.
    TextureHandle ImageTexture(const Image& image);
    // One white pixel, tinted for panels of plain colour.
    TextureHandle WhiteTexture();
    // Drawn over the world in every frame, before the view goes to the window: the screens.
    // The screen toolkit installs it; a renderer without it draws the world alone.
    using ScreenPass = void (*)(World& world, Renderer2D& renderer);
    static void SetScreenPass(ScreenPass pass);

    // Tiles and sprites drawn in the last frame drawn.
    std::size_t drawnLastFrame() const { return drawn_; }
    std::size_t framesDrawn() const { return framesDrawn_; }

private:
    struct View;
    void Draw();
    void DrawTiles(TileMapRenderer& map, const View& view);
    void DrawSprite(SpriteRenderer& s, const View& view);
    void DrawParticles(ParticleSystem& p, const View& view);
    const SpriteAtlas& Atlas(const std::string& file, const TextureHandle& texture);

    Window window_;
    TextureCache textures_;
    std::map<std::string, SpriteAtlas> atlases_;
    std::map<std::string, std::unique_ptr<SpriteFrame>> frames_;
    std::map<std::string, bool> failed_;
    std::map<const Image*, TextureHandle> imageTextures_;
    TextureHandle white_;
    struct Item {
        int layer, order, kind;
        std::size_t sequence;
        TileMapRenderer* map;
        SpriteRenderer* sprite;
        ParticleSystem* particles = nullptr;
    };
    std::vector<Item> items_;
    ParticleBatch particleBatch_;
    std::size_t drawn_ = 0;
    std::size_t framesDrawn_ = 0;
};

}  // namespace engine
