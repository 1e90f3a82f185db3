// Floor1 on screen: the picture headless and in a window, its scale, what stands on what.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMapRenderer.h"
#include "engine/content/ContentPaths.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Floor1 after its first second, drawn by a renderer of these settings.
std::optional<Image> Floor1Frame(RenderSettings settings, std::string* backend = nullptr) {
    TestWorld w;
    settings.drawEveryFrame = false;  // only the captured frame
    auto& r = w.world().AddModule<Renderer2D>(settings);
    EXPECT_TRUE(r.ok());
    if (!r.ok()) return std::nullopt;
    EXPECT_TRUE(w.LoadScene("Floor1"));
    w.StepSeconds(1);
    if (backend) *backend = r.window().backendName();
    return r.Capture();
}

int ChannelDifference(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A screen point of a world point under the main camera.
struct ScreenPoint {
    int x, y;
};
ScreenPoint OnScreen(const Camera& cam, Vector3 world, int width, int height) {
    Vector3 v = cam.WorldToViewportPoint(world);
    return {static_cast<int>(std::lround(v.x * static_cast<float>(width))),
            static_cast<int>(std::lround((1 - v.y) * static_cast<float>(height)))};
}

}  // namespace

TEST(Screen, HeadlessAndWindowedFramesOfTheSameSceneLookTheSame) {
    std::string headlessBackend, windowedBackend;
    auto headless = Floor1Frame({.headless = true}, &headlessBackend);
    auto windowed = Floor1Frame({.headless = false, .vsync = false}, &windowedBackend);
    ASSERT_TRUE(headless && windowed);
    ASSERT_EQ(headless->width(), windowed->width());
    ASSERT_EQ(headless->height(), windowed->height());
    RecordProperty("backends", headlessBackend + " / " + windowedBackend);
    long differing = 0;
    for (int y = 0; y < headless->height(); ++y)
        for (int x = 0; x < headless->width(); ++x)
            if (ChannelDifference(headless->At(x, y), windowed->At(x, y)) > 8) ++differing;
    double share = static_cast<double>(differing) / (headless->width() * headless->height());
    EXPECT_LT(share, 0.001) << differing << " pixels differ between " << headlessBackend << " and " << windowedBackend;
}

// Every pixel of the art is a whole square of screen pixels: the ground's brick rows repeat
// exactly one tile further on, with no seam between tiles, and other window sizes get the
// largest whole scale that fits with the rest black.
TEST(Screen, TilesAreDrawnAtAWholeScaleWithoutSeams) {
    struct Case {
        int width, height;
        int scale;
        PixelRect area;
    };
    const Case cases[] = {
        {1280, 720, 2, {0, 0, 1280, 720}},
        {1920, 1080, 3, {0, 0, 1920, 1080}},
        {1000, 700, 1, {180, 170, 640, 360}},
        {2560, 1080, 3, {320, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TestWorld w;
        auto& r = w.world().AddModule<Renderer2D>(RenderSettings{.width = c.width, .height = c.height, .headless = true, .drawEveryFrame = false});
        ASSERT_TRUE(r.ok());
        PixelRect a = r.window().ViewArea();
        EXPECT_EQ(a.x, c.area.x);
        EXPECT_EQ(a.y, c.area.y);
        EXPECT_EQ(a.w, c.area.w);
        EXPECT_EQ(a.h, c.area.h);
        ASSERT_TRUE(w.LoadScene("Floor1"));
        w.StepSeconds(1);
        std::optional<Image> shot = r.Capture();
        ASSERT_TRUE(shot);
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        EXPECT_FLOAT_EQ(cam->orthographicSize * 2, 11.25f) << "the view's height in units is settled";
        int tile = 32 * c.scale;
        // Rows well inside the floor's solid bricks (tile rows 18 and 19, under the grass).
        ScreenPoint top = OnScreen(*cam, {0, -18, 0}, a.w, a.h);
        int mismatches = 0, compared = 0;
        for (int y = a.y + top.y + 2; y < a.y + top.y + tile - 2; y += 3) {
            for (int x = a.x; x + tile < a.x + a.w; ++x) {
                ++compared;
                if (!(shot->At(x, y) == shot->At(x + tile, y))) ++mismatches;
            }
        }
        EXPECT_GT(compared, 1000);
        EXPECT_EQ(mismatches, 0) << "the ground repeats every " << tile << " pixels";
        if (a.x > 0) {
            EXPECT_EQ(shot->At(a.x / 2, c.height / 2), (Rgba{0, 0, 0, 255})) << "bars at the sides";
        }
        if (a.y > 0) {
            EXPECT_EQ(shot->At(c.width / 2, a.y / 2), (Rgba{0, 0, 0, 255})) << "bars above and below";
        }
    }
}

// The boots' lowest pixels sit right on the grass: nothing between, nothing sunk in.
TEST(Screen, EveryActorsFeetTouchTheGround) {
    TestWorld w;
    auto& r = w.world().AddModule<Renderer2D>(RenderSettings{.headless = true, .drawEveryFrame = false});
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(w.LoadScene("Floor1"));
    w.StepSeconds(2);
    // The moss on top of the ground tiles: the top row of the floor's first tile.
    GameObject* groundLayer = w.world().Find("Ground");
    ASSERT_NE(groundLayer, nullptr);
    auto* groundMap = groundLayer->GetComponent<TileMapRenderer>();
    ASSERT_NE(groundMap, nullptr);
    std::string error;
    std::optional<Image> tileSet = Image::Load(ContentPaths::AssetFile(groundMap->image), &error);
    ASSERT_TRUE(tileSet) << error;
    const Rgba grass = tileSet->At(0, 0);
    int actors = 0;
    for (Rigidbody2D* body : w.world().FindObjectsOfType<Rigidbody2D>()) {
        auto* sprite = body->GetComponentInChildren<SpriteRenderer>();
        if (!sprite || body->GetGravityScale() == 0) continue;  // fliers stand on nothing
        ++actors;
        SCOPED_TRACE(body->name());
        // The floor is rooms: look at each actor where it stands (drawn at once, before the
        // camera's own controller moves it again).
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        Vector3 at = body->transform()->position();
        cam->transform()->SetPosition({at.x, at.y + 2, cam->transform()->position().z});
        std::optional<Image> with = r.Capture();
        sprite->SetEnabled(false);
        std::optional<Image> without = r.Capture();
        sprite->SetEnabled(true);
        ASSERT_TRUE(with && without);
        // The actor's pixels are where the two pictures differ; its feet are the lowest row.
        int feet = -1, footX = -1;
        for (int y = 0; y < with->height(); ++y)
            for (int x = 0; x < with->width(); ++x)
                if (!(with->At(x, y) == without->At(x, y))) {
                    feet = y;
                    footX = x;
                }
        ASSERT_GE(feet, 0) << "the actor is on screen";
        EXPECT_EQ(without->At(footX, feet + 1), grass) << "grass right under the feet, at row " << feet + 1;
        EXPECT_NE(without->At(footX, feet), grass) << "and none behind them: the feet are not sunk in";
    }
    EXPECT_GE(actors, 1);
}

// A torch is drawn over the wall: around the flame the wall's own pattern shows.
TEST(Screen, DecorationsShowTheWallBehindThem) {
    TestWorld w;
    auto& r = w.world().AddModule<Renderer2D>(RenderSettings{.headless = true, .drawEveryFrame = false});
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(w.LoadScene("Floor1"));
    w.StepSeconds(1);
    GameObject* decorations = w.world().Find("Decorations");
    ASSERT_NE(decorations, nullptr);
    std::optional<Image> with = r.Capture();
    decorations->SetActive(false);
    std::optional<Image> without = r.Capture();
    ASSERT_TRUE(with && without);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // The torch of tile (3, 14): its cell's top-left corner is the wall alone, drawn or not,
    // and its flame is drawn over it.
    ScreenPoint torch = OnScreen(*cam, {3, -14, 0}, with->width(), with->height());
    int corner = 0, cell = 0;
    for (int dy = 0; dy < 64; ++dy)
        for (int dx = 0; dx < 64; ++dx) {
            bool differs = !(with->At(torch.x + dx, torch.y + dy) == without->At(torch.x + dx, torch.y + dy));
            cell += differs;
            if (dx >= 2 && dx < 18 && dy >= 2 && dy < 18) corner += differs;
        }
    EXPECT_EQ(corner, 0);
    EXPECT_GT(cell, 50) << "the torch itself is drawn";
}
