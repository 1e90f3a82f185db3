// Drawing in fewer calls must not change the picture: tile maps kept as textures of squares of
// tiles and sprites of one image sent together give the frame that drawing every tile and
// sprite on its own gives, follow a changed tile at once, and give their textures back.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMapRenderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

long DifferingPixels(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.At(x, y) == b.At(x, y))) ++n;
    return n;
}

struct Frames {
    std::optional<Image> batched, oneByOne;
    std::size_t batchedCalls = 0, oneByOneCalls = 0;
    std::size_t batchedDrawn = 0, oneByOneDrawn = 0;
};

Frames BothWays(Renderer2D& r) {
    Frames f;
    r.SetBatching(false);
    f.oneByOne = r.Capture();
    f.oneByOneCalls = r.drawCallsLastFrame();
    f.oneByOneDrawn = r.drawnLastFrame();
    r.SetBatching(true);
    f.batched = r.Capture();
    f.batchedCalls = r.drawCallsLastFrame();
    f.batchedDrawn = r.drawnLastFrame();
    return f;
}

// A camera showing 32 view pixels a unit, as the game's does, over a strip of tiles.
struct TileStrip {
    TestWorld w;
    Renderer2D* r = nullptr;
    Camera* cam = nullptr;
    TileMapRenderer* map = nullptr;
    explicit TileStrip(int width) {
        r = &w.world().AddModule<Renderer2D>(RenderSettings{
            .width = 320, .height = 180, .viewWidth = 320, .viewHeight = 180, .headless = true, .drawEveryFrame = false});
        GameObject* c = w.Create("cam", {5, -6});
        c->tag = "MainCamera";
        cam = c->AddComponent<Camera>();
        cam->orthographicSize = 180.0f / 64;
        map = w.Spawn<TileMapRenderer>("map");
        map->image = "Tiles/tower.png";
        map->columns = 7;
        map->width = width;
        map->sortingLayerName = "Background";
        // Wall with torches above a floor row, then nothing: the lower squares are empty.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < width; ++x) map->tiles.push_back(y == 6 ? 2 : y > 6 ? 0 : (x + y) % 5 == 0 ? 6 : 3);
        w.StepFrames(1);
    }
};

}  // namespace

TEST(Batching, AFloorWithItsEnemiesLooksTheSameInAFractionOfTheCalls) {
    TestWorld w;
    auto& r = w.world().AddModule<Renderer2D>(
        RenderSettings{.width = 1280, .height = 720, .headless = true, .drawEveryFrame = false});
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(w.LoadScene("Floor2"));
    // The first hall: four enemies, torches with their flames, a candle, an urn, gems.
    GameObject* hero = w.world().Find("Hero");
    ASSERT_NE(hero, nullptr);
    hero->transform()->SetPosition({27, -12, 0});
    w.StepSeconds(1.5);
    // The first frame draws the tiles one by one (a square gets its texture when it stays in
    // view), the next from the kept squares.
    Frames first = BothWays(r);
    ASSERT_TRUE(first.batched && first.oneByOne);
    EXPECT_EQ(DifferingPixels(*first.batched, *first.oneByOne), 0);
    w.StepFrames(1);
    Frames f = BothWays(r);
    ASSERT_TRUE(f.batched && f.oneByOne);
    EXPECT_EQ(DifferingPixels(*f.batched, *f.oneByOne), 0);
    EXPECT_EQ(f.batchedDrawn, f.oneByOneDrawn) << "the same tiles and sprites";
    EXPECT_GT(f.oneByOneDrawn, 200u);
    EXPECT_LT(f.batchedCalls * 4, f.oneByOneCalls) << f.batchedCalls << " calls against " << f.oneByOneCalls;
}

TEST(Batching, AChangedTileShowsInTheVeryNextFrame) {
    TileStrip s(40);
    ASSERT_TRUE(s.r->ok());
    s.r->Capture();
    std::optional<Image> before = s.r->Capture();  // from the squares' textures
    struct Change {
        int x, y, tile;
    };
    // Filled, emptied, and one in a square that was all empty before.
    for (Change c : {Change{5, 3, 1}, Change{6, 4, 0}, Change{2, 8, 4}}) {
        s.map->tiles[static_cast<std::size_t>(c.y * s.map->width + c.x)] = c.tile;
        Frames f = BothWays(*s.r);
        ASSERT_TRUE(before && f.batched && f.oneByOne);
        EXPECT_EQ(DifferingPixels(*f.batched, *f.oneByOne), 0) << "tile " << c.x << ", " << c.y;
        EXPECT_GT(DifferingPixels(*before, *f.batched), 0) << "tile " << c.x << ", " << c.y << " shows";
        before = f.batched;
    }
    // Tinted, and a tile set of another layout: drawn anew, still the same picture.
    s.map->color = {1, 0.5f, 0.5f, 0.75f};
    Frames tinted = BothWays(*s.r);
    ASSERT_TRUE(tinted.batched && tinted.oneByOne);
    EXPECT_EQ(DifferingPixels(*tinted.batched, *tinted.oneByOne), 0);
    s.map->columns = 3;
    Frames relaid = BothWays(*s.r);
    ASSERT_TRUE(relaid.batched && relaid.oneByOne);
    EXPECT_EQ(DifferingPixels(*relaid.batched, *relaid.oneByOne), 0);
}

TEST(Batching, SquaresLongOutOfViewAndMapsThatAreGoneGiveTheirTexturesBack) {
    TileStrip s(400);
    ASSERT_TRUE(s.r->ok());
    s.r->Capture();
    s.r->Capture();  // the squares in view get their textures
    std::size_t inView = s.r->tileChunks();
    std::size_t textures = s.r->window().liveTextures();
    EXPECT_GT(inView, 0u);
    // Along the whole strip and back: only the squares in view and those seen lately stay.
    for (float x = 5; x < 395; x += 0.5f) {
        s.cam->transform()->SetPosition({x, -6, 0});
        s.r->Capture();
    }
    EXPECT_LE(s.r->tileChunks(), inView * 10) << "the strip is " << 400 / 8 << " squares long";
    for (int i = 0; i < 200; ++i) s.r->Capture();
    EXPECT_LE(s.r->tileChunks(), inView + 2);
    EXPECT_LE(s.r->window().liveTextures(), textures + 2);
    s.w.world().Destroy(s.map->gameObject());
    s.w.StepFrames(1);
    s.r->Capture();
    EXPECT_EQ(s.r->tileChunks(), 0u);
    EXPECT_LT(s.r->window().liveTextures(), textures);
}
