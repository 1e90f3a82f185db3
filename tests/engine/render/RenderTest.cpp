/*
 * Draws small worlds without a window and judges the result by single pixels, mostly read back
 * from a saved PNG, so saving and loading are exercised as well. A drawing test adds the renderer,
 * checks that it is ok, sets up a camera and sprites, and then asks for a picture. Image sizes,
 * pixels per unit and camera heights are matched so that each sampled point lies well inside one
 * colour. The remaining tests cover the camera's point mapping, the exported editor types, the
 * list of live renderers and the count of frames drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/content/EditorTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {
// Loads the whole file on each call, so it sees the latest screenshot saved under that name. A
// failed load is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value, and the caller goes on with a default pixel.
Rgba PixelAt(const std::string& file, int x, int y) {
    std::string error;
    std::optional<Image> image = Image::Load(file, &error);
    EXPECT_TRUE(image) << error;
    return image ? image->At(x, y) : Rgba{};
}
}  // namespace

TEST(Render, HeadlessScreenshotsShowSpritesInSortingOrderWithTheFlash) {
    TestWorld w;
    auto& r = w.world().AddModule<Renderer2D>(RenderSettings{.width = 320, .height = 180, .viewWidth = 320, .viewHeight = 180, .headless = true});
    ASSERT_TRUE(r.ok());
    GameObject* cam = w.Create("cam", {0, 0});
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<Camera>();
    // Half the view's height, so 180 pixels cover 4 units, 45 pixels each. The hero at y = -1 has
    // its feet at row 90 + 45 = 135.
    c->orthographicSize = 2;
    c->backgroundColor = {0, 0, 1, 1};
    auto* back = w.Spawn<SpriteRenderer>("back", {-1.5f, 0});
    back->sprite.path = "Tiles/tower.png#brick";
    back->sortingLayerName = "Background";
    auto* hero = w.Spawn<SpriteRenderer>("hero", {0, -1});
    hero->sprite.path = "Sprites/hero.png#idle_0";
    hero->sortingLayerName = "Player";
    // A full flash replaces the sprite's own colours, so the check for red does not depend on the
    // artwork.
    hero->flashAmount = 1;
    hero->flashColor = {1, 0, 0, 1};
    w.StepFrames(1);
    std::string shot = ::testing::TempDir() + "render-test.png";
    ASSERT_TRUE(r.SaveScreenshot(shot));
    Rgba bg = PixelAt(shot, 5, 5);
    EXPECT_EQ(bg.b, 255);
    EXPECT_EQ(bg.r, 0);
    // The hero stands at the centre, its body about a unit above its feet: fully flashed red.
    Rgba body = PixelAt(shot, 160, 90 + 45 - 45);
    EXPECT_GT(body.r, 200) << int(body.r) << "," << int(body.g) << "," << int(body.b);
    EXPECT_LT(body.g, 60);
    EXPECT_GE(r.drawnLastFrame(), 2u);
    std::remove(shot.c_str());
}

TEST(Render, ViewportAndWorldPointsMapBothWays) {
    TestWorld w;
    auto* c = w.Spawn<Camera>("cam", {10, 5});
    // Half the height: the view is 10 units high and, at aspect 2, 20 wide. Centred on (10, 5) it
    // runs from (0, 0) to (20, 10), which puts (15, 7.5) at three quarters both ways.
    c->orthographicSize = 5;
    c->aspect = 2;
    Vector3 bl = c->ViewportToWorldPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(bl.x, 0);
    EXPECT_FLOAT_EQ(bl.y, 0);
    Vector3 back = c->WorldToViewportPoint({15, 7.5f, 0});
    EXPECT_FLOAT_EQ(back.x, 0.75f);
    EXPECT_FLOAT_EQ(back.y, 0.75f);
}

TEST(EditorTypes, EveryClassWithItsFieldsInOrderAndItsEnums) {
    TestWorld w;
    Json types = EditorTypes::Export(TypeRegistry::Global());
    // Both point into the exported document, so it must stay alive and unchanged while they are
    // used. They stay null if the name is not found, which is asserted before they are read.
    const Json* hero = nullptr;
    const Json* platform = nullptr;
    for (const Json& t : types) {
        if (t["name"] == "PlayerController") hero = &t;
        if (t["name"] == "PlatformId") platform = &t;
    }
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ((*hero)["type"], "class");
    // Only the first member's place is pinned; walkSpeed below is searched for by name and may
    // stand anywhere in the list.
    EXPECT_EQ((*hero)["members"][0]["name"], "isGod");
    EXPECT_EQ((*hero)["members"][0]["type"], "bool");
    // Arrays compare element by element, so the order of the enum's values counts too.
    EXPECT_EQ((*platform)["values"], Json::array({"PC", "Android"}));
    bool walk = false;
    // The && looks at the value only once the name matches, so members without a value do no harm.
    for (const Json& m : (*hero)["members"]) walk |= m["name"] == "walkSpeed" && m["value"] == 5.0;
    EXPECT_TRUE(walk) << "declared defaults come along";
}

TEST(Render, TheMainTextureOffsetScrollsAndWraps) {
    testing_support::ScratchContent content;
    // A two-pixel image: red on the left, blue on the right.
    Image img(2, 1);
    img.Set(0, 0, {255, 0, 0, 255});
    img.Set(1, 0, {0, 0, 255, 255});
    std::filesystem::create_directories(content.root() + "/Sprites");
    ASSERT_TRUE(img.SavePng(content.root() + "/Sprites/band.png", nullptr));
    content.Write("Sprites/band.json", R"({"pixelsPerUnit": 0.5})");  // two pixels make four units

    TestWorld w;
    auto& r = w.world().AddModule<Renderer2D>(RenderSettings{.width = 200, .height = 100, .viewWidth = 200, .viewHeight = 100, .headless = true});
    ASSERT_TRUE(r.ok());
    auto* cam = w.Spawn<Camera>("cam");
    // 100 pixels for 2 units is 50 a unit, so each of the two colours covers 100 pixels of the
    // width.
    cam->orthographicSize = 1;  // 2 units high, 4 wide: the band fills the view
    auto* band = w.Spawn<SpriteRenderer>("band");
    band->sprite.path = "Sprites/band.png";
    std::string shot = content.root() + "/shot.png";
    // No frame is stepped in this test: asking for the screenshot draws the scene as it stands,
    // including the offset set further down.
    ASSERT_TRUE(r.SaveScreenshot(shot));
    EXPECT_EQ(PixelAt(shot, 20, 50).r, 255);
    EXPECT_EQ(PixelAt(shot, 180, 50).b, 255);
    // Only the fraction matters: column 20 lies at 0.1 of the width, and 0.1 + 1.5 = 1.6 wraps to
    // 0.6, the blue half. Column 180 gives 0.9 + 1.5 = 2.4, which wraps to 0.4, the red half.
    band->SetTextureOffset("_MainTex", {1.5f, 0});  // half a width, after a whole turn
    ASSERT_TRUE(r.SaveScreenshot(shot));
    EXPECT_EQ(PixelAt(shot, 20, 50).b, 255) << "the right half comes first";
    EXPECT_EQ(PixelAt(shot, 180, 50).r, 255) << "and the left half wraps round";
}

// A sprite turned about z only turns, however far; one turned about y (facing left) is mirrored.
TEST(Render, TurnedSpritesAreMirroredOnlyWhenTheyFaceTheOtherWay) {
    testing_support::ScratchContent content;
    // Four pixels: red, green over blue, white.
    Image img(2, 2);
    img.Set(0, 0, {255, 0, 0, 255});
    img.Set(1, 0, {0, 255, 0, 255});
    img.Set(0, 1, {0, 0, 255, 255});
    img.Set(1, 1, {255, 255, 255, 255});
    std::filesystem::create_directories(content.root() + "/Sprites");
    ASSERT_TRUE(img.SavePng(content.root() + "/Sprites/quad.png", nullptr));
    content.Write("Sprites/quad.json", R"({"pixelsPerUnit": 1})");

    TestWorld w;
    auto& r = w.world().AddModule<Renderer2D>(RenderSettings{.width = 100, .height = 100, .viewWidth = 100, .viewHeight = 100, .headless = true});
    ASSERT_TRUE(r.ok());
    auto* cam = w.Spawn<Camera>("cam");
    cam->orthographicSize = 1;  // the two-unit sprite fills the view
    auto* quad = w.Spawn<SpriteRenderer>("quad");
    quad->sprite.path = "Sprites/quad.png";
    struct Case {
        const char* what;
        Vector3 euler;
        Rgba topLeft;
    };
    // The four turns each bring a different art pixel to the top left, so one sample tells them
    // apart. Half a turn about z brings the opposite corner, white; facing left swaps the columns,
    // green; both together swap only the rows, blue.
    const Case cases[] = {
        {"upright", {0, 0, 0}, {255, 0, 0, 255}},
        {"turned half round about z", {0, 0, 180}, {255, 255, 255, 255}},
        {"facing left", {0, 180, 0}, {0, 255, 0, 255}},
        {"facing left and turned half round", {0, 180, 180}, {0, 0, 255, 255}},
    };
    std::string shot = content.root() + "/shot.png";
    for (const Case& c : cases) {
        // Sets the whole rotation rather than adding to it, so no case builds on the one before.
        quad->transform()->SetEulerAngles(c.euler);
        ASSERT_TRUE(r.SaveScreenshot(shot));
        // Each art pixel covers 50 by 50 screen pixels, and (25, 25) is the middle of the top-left
        // one.
        Rgba got = PixelAt(shot, 25, 25);
        EXPECT_EQ(got.r, c.topLeft.r) << c.what;
        EXPECT_EQ(got.g, c.topLeft.g) << c.what;
        EXPECT_EQ(got.b, c.topLeft.b) << c.what;
    }
}

// The renderer draws from its own list of live renderers: they join when enabled and leave
// when disabled, deactivated or destroyed, in whatever state they were.
TEST(Render, TheLiveListFollowsEnablingDeactivatingAndDestroying) {
    TestWorld w;
    auto& r = w.world().AddModule<Renderer2D>(RenderSettings{.width = 320, .height = 180, .viewWidth = 320, .viewHeight = 180, .headless = true});
    ASSERT_TRUE(r.ok());
    auto* cam = w.Spawn<Camera>("cam");
    cam->orthographicSize = 3;
    auto sprite = [&](const std::string& name, float x, Transform* parent = nullptr) {
        GameObject* go = w.Create(name, {x, 0});
        if (parent) go->transform()->SetParent(parent, true);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite.path = "Tiles/tower.png#brick";
        return s;
    };
    GameObject* group = w.Create("group");
    SpriteRenderer* a = sprite("a", -2);
    SpriteRenderer* b = sprite("b", 0, group->transform());
    SpriteRenderer* c = sprite("c", 2, group->transform());
    // The count describes the last frame drawn, so a new frame has to be captured before it is
    // read.
    auto drawn = [&] {
        r.Capture();
        return r.drawnLastFrame();
    };
    const RenderList& list = RenderList::Of(w.world());
    EXPECT_EQ(drawn(), 3u);
    a->SetEnabled(false);
    EXPECT_EQ(drawn(), 2u);
    // Switching off the parent takes both b and c out; a was already disabled, which leaves
    // nothing to draw.
    group->SetActive(false);
    EXPECT_EQ(drawn(), 0u);
    EXPECT_EQ(list.sprites().size(), 0u);
    w.world().Destroy(b->gameObject());  // destroyed while inactive
    w.world().Destroy(a->gameObject());  // destroyed while disabled
    w.StepFrames(1);
    // Brings back the children that still exist. If b had been left registered when it was
    // destroyed while inactive, it would show up here.
    group->SetActive(true);
    EXPECT_EQ(drawn(), 1u) << "only c is left";
    // Only the component goes; its game object stays in the group.
    w.world().Destroy(c);  // the component alone, while drawn
    w.StepFrames(1);
    EXPECT_EQ(drawn(), 0u);
    EXPECT_TRUE(list.sprites().empty());
    EXPECT_EQ(Camera::main(), cam);
    // This is the only camera in the world, so there is none to take its place as the main one.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr) << "cameras leave the list too";
}

// Headless runs draw only the frames whose picture is asked for, unless told to draw all.
TEST(Render, FramesAreDrawnOnlyWhenAskedForUnlessEveryFrameIs) {
    for (bool every : {false, true}) {
        TestWorld w;
        auto& r = w.world().AddModule<Renderer2D>(
            RenderSettings{.width = 320, .height = 180, .viewWidth = 320, .viewHeight = 180, .headless = true, .drawEveryFrame = every});
        ASSERT_TRUE(r.ok());
        w.Spawn<Camera>("cam");
        w.StepFrames(10);
        EXPECT_EQ(r.framesDrawn(), every ? 10u : 0u);
        ASSERT_TRUE(r.Capture());
        // Capture draws a frame of its own even when the step before it has just drawn one: 10 + 1
        // with every frame drawn, 0 + 1 without.
        EXPECT_EQ(r.framesDrawn(), every ? 11u : 1u);
    }
}

// A glow adds its light to what lies beneath; drawn over it instead, it would hide it.
TEST(Render, AnAdditiveSpriteLightsWhatIsBeneathInsteadOfCoveringIt) {
    testing_support::ScratchContent content;
    Image img(1, 1);
    img.Set(0, 0, {255, 0, 0, 128});  // half-transparent red
    std::filesystem::create_directories(content.root() + "/Sprites");
    ASSERT_TRUE(img.SavePng(content.root() + "/Sprites/light.png", nullptr));
    content.Write("Sprites/light.json", R"({"pixelsPerUnit": 0.25})");  // four units: the whole view
    struct Case {
        bool additive;
        int red, blue;  // at the centre, over a blue background
    };
    // Alpha 128 is about 0.502. Blended, red becomes 255 × 0.502 = 128 and blue keeps the rest,
    // 127. Added, red is the same 128, but blue stays at its full 255, so blue is what tells the
    // two modes apart.
    for (Case c : {Case{false, 128, 127}, Case{true, 128, 255}}) {
        SCOPED_TRACE(c.additive ? "additive" : "blended");
        TestWorld w;
        auto& r = w.world().AddModule<Renderer2D>(
            RenderSettings{.width = 100, .height = 100, .viewWidth = 100, .viewHeight = 100, .headless = true});
        ASSERT_TRUE(r.ok());
        auto* cam = w.Spawn<Camera>("cam");
        cam->orthographicSize = 2;
        cam->backgroundColor = {0, 0, 1, 1};
        auto* light = w.Spawn<SpriteRenderer>("light");
        light->sprite.path = "Sprites/light.png";
        light->additive = c.additive;
        std::string shot = content.root() + "/shot.png";
        ASSERT_TRUE(r.SaveScreenshot(shot));
        Rgba centre = PixelAt(shot, 50, 50);
        EXPECT_NEAR(centre.r, c.red, 2);
        EXPECT_NEAR(centre.b, c.blue, 2);
    }
}

// A flash as an outline (fewer flashes for the player who asks) leaves the sprite itself as
// it is and shows the flash colour in a rim just outside it.
TEST(Render, AnOutlineFlashShowsARimOutsideTheSpriteAndLeavesItsInsideAlone) {
    // Each call builds a fresh world with the same scene, so the pictures differ only by the
    // flash, and coordinates found in one hold in the others. A picture that cannot be loaded
    // comes back as an empty image.
    auto render = [](bool outline, float amount) {
        TestWorld w;
        auto& r = w.world().AddModule<Renderer2D>(
            RenderSettings{.width = 320, .height = 180, .viewWidth = 320, .viewHeight = 180, .headless = true});
        EXPECT_TRUE(r.ok());
        GameObject* cam = w.Create("cam", {0, 0});
        cam->tag = "MainCamera";
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 2;
        c->backgroundColor = {0, 0, 1, 1};
        auto* block = w.Spawn<SpriteRenderer>("block", {0, 0});
        block->sprite.path = "Tiles/tower.png#brick";
        block->flashAmount = amount;
        block->flashColor = {1, 0, 0, 1};
        block->flashOutline = outline;
        w.StepFrames(1);
        // All calls share one file name, which works because each reads the picture and removes it
        // before the next begins.
        std::string shot = ::testing::TempDir() + "outline-test.png";
        EXPECT_TRUE(r.SaveScreenshot(shot));
        std::string error;
        std::optional<Image> image = Image::Load(shot, &error);
        std::remove(shot.c_str());
        return image ? *image : Image{};
    };
    Image plain = render(false, 0), rim = render(true, 0.4f), overlay = render(false, 0.4f);
    ASSERT_GT(plain.width(), 0);
    // The sprite's box in the plain frame: everything that is not the blue background.
    auto background = [](Rgba p) { return p.b == 255 && p.r == 0 && p.g == 0; };
    // The box starts inside out. If no sprite pixel is found, left stays at the full width and
    // right at -1, and the check that right exceeds left stops the test.
    int left = plain.width(), right = -1, top = plain.height(), bottom = -1;
    for (int py = 0; py < plain.height(); ++py)
        for (int px = 0; px < plain.width(); ++px)
            if (!background(plain.At(px, py))) {
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
            }
    // This also keeps the sample at left - 1 inside the frame.
    ASSERT_GT(left, 1) << "the sprite is drawn, inside the frame";
    ASSERT_GT(right, left);
    const int y = (top + bottom) / 2, x = (left + right) / 2;
    // A flash of 0.4 simply mixed over the blue would give a red of 0.4 × 255 = 102. Asking for
    // more than 150 means the rim must show more strongly than the amount alone.
    EXPECT_GT(rim.At(left - 1, y).r, 150) << "the rim, one art pixel out";
    EXPECT_EQ(plain.At(left - 1, y).r, 0);
    EXPECT_GT(rim.At(right + 1, y).r, 150);
    EXPECT_EQ(rim.At(x, y), plain.At(x, y)) << "the inside shows the sprite itself";
    // Shows that the check before it can fail: the same amount without the outline does change the
    // middle pixel.
    EXPECT_NE(overlay.At(x, y), plain.At(x, y)) << "where the overlay would have tinted it";
}
