#pragma once
// Draws the world: the main camera's view of the live tile maps and sprites, in sorting
// order, into the window's view at whole pixels. Step 8 of the frame.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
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
class RenderList;

struct SpriteFrame {
    TextureHandle texture;
    std::string image;  // the content path of its image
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
    // Draws the frame and shows it, once, now.
    void DrawAndPresent();
    // Draws the current frame and returns it, or writes it as PNG.
    std::optional<Image> Capture();
    bool SaveScreenshot(const std::string& file);
    void ToggleFullscreen() { window_.ToggleFullscreen(); }
    Window& window() { return window_; }
    int width() const { return window_.width(); }
    int height() const { return window_.height(); }

    // A sprite by content path ("Sprites/hero.png#idle_0"); null if it cannot be loaded.
    const SpriteFrame* Sprite(const std::string& path);
    // A picture made in memory (a line of text) as a texture, made once per image and given
    // back once the picture has not been drawn for a while.
    TextureHandle ImageTexture(const Image& image);
    std::size_t imageTextures() const { return imageTextures_.size(); }
    // One white pixel, tinted for panels of plain colour.
    TextureHandle WhiteTexture();
    // Drawn over the world in every frame, before the view goes to the window: the screens.
    // The screen toolkit installs it; a renderer without it draws the world alone.
    using ScreenPass = void (*)(World& world, Renderer2D& renderer);
    static void SetScreenPass(ScreenPass pass);
    // Whether the screens hide the whole world this frame (an opaque overlay): then the world
    // is not drawn, only its tile pieces in view are kept and made, a few a frame
    // (ChunkBudget), so they are there when the overlay goes.
    using ScreenCover = bool (*)(World& world, Renderer2D& renderer);
    static void SetScreenCover(ScreenCover cover);
    static constexpr int ChunkBudget = 4;

    // Images read and uploaded so far: those of a scene made ahead of its load are decoded on
    // a worker and uploaded a few a frame while it waits (UploadBudget), so its first frame
    // has them all.
    static constexpr std::size_t UploadBudget = 2;
    std::size_t imagesLoaded() const { return textures_.loads(); }

    // Tiles and sprites drawn in the last frame drawn.
    std::size_t drawnLastFrame() const { return drawn_; }
    std::size_t framesDrawn() const { return framesDrawn_; }
    // Off: every tile and sprite is a copy of its own, as a plain loop would draw them (the
    // baseline that benchmarks and tests hold the batched frame to).
    void SetBatching(bool on) { batching_ = on; }
    // Copies and batches handed to the window in the last frame drawn.
    std::size_t drawCallsLastFrame() const { return calls_; }
    // Tile pieces kept as textures (each a square of tiles drawn once).
    std::size_t tileChunks() const;

private:
    struct View;
    struct TileChunk {
        TextureHandle texture;  // invalid when the piece holds no tile
        PixelRect used;  // the part of it with tiles
        bool opaque = false;  // every pixel of that part is opaque
        std::vector<int> tiles;  // what it was drawn from, to notice a changed tile
        std::size_t lastDrawn = 0;  // the frame it was last in view
    };
    // The pieces of one tile map, kept while the map lives and its tile set stays the same.
    struct TileCache {
        std::string image;
        int tilePixels = 0, columns = 0, width = 0;
        bool live = true;  // its map is in the live list
        std::unordered_map<long long, TileChunk> chunks;
    };
    void Draw();
    void UploadAhead(const World& world);
    void DrawTiles(TileMapRenderer& map, const View& view);
    bool DrawTileChunks(TileMapRenderer& map, const TextureCache::Entry& tex, const View& view, int x0, int x1, int y0,
                        int y1);
    bool covered_ = false;  // this frame's world is hidden by the screens
    int chunksMade_ = 0;    // tile pieces made this frame
    void DrawTileRange(TileMapRenderer& map, const TextureCache::Entry& tex, const View& view, int x0, int x1, int y0,
                       int y1);
    void DrawSprite(SpriteRenderer& s, const View& view);
    void DrawParticles(ParticleSystem& p, const View& view);
    void FlushBatch();
    void DropUnusedTiles(const RenderList& list);
    const SpriteAtlas& Atlas(const std::string& file, const TextureHandle& texture);

    Window window_;
    TextureCache textures_;
    std::map<std::string, SpriteAtlas> atlases_;
    std::map<std::string, std::unique_ptr<SpriteFrame>> frames_;
    std::map<std::string, bool> failed_;
    struct ImageTextureEntry {
        std::uint64_t serial = 0;
        TextureHandle texture;
        std::size_t lastDrawn = 0;
    };
    std::unordered_map<const Image*, ImageTextureEntry> imageTextures_;
    void DropUnusedImageTextures();
    TextureHandle white_;
    std::string uploadsOf_;  // the scene made ahead whose images were asked for
    struct Item {
        int layer, order, kind;
        std::size_t sequence;
        TileMapRenderer* map;
        SpriteRenderer* sprite;
        ParticleSystem* particles = nullptr;
    };
    std::vector<Item> items_;
    ParticleBatch particleBatch_;
    std::unordered_map<const TileMapRenderer*, TileCache> tileCaches_;
    // Upright sprites of one texture in a row, drawn in one call.
    TextureHandle batchTexture_;
    std::vector<Window::Piece> batch_;
    bool batching_ = true;
    std::size_t calls_ = 0;
    std::size_t drawn_ = 0;
    std::size_t framesDrawn_ = 0;
};

}  // namespace engine
