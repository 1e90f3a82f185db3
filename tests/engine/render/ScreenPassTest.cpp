// The screens drawn by the window with the world: what a player sees and a screenshot shows.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"

using namespace engine;

TEST(ScreenPass, CanvasesAreDrawnOverTheWorldWithTheirGroupsAlpha) {
    testing_support::TestWorld w;
    auto& renderer = w.world().AddModule<Renderer2D>(
        RenderSettings{.width = 1280, .height = 720, .headless = true, .drawEveryFrame = false});
    ASSERT_TRUE(renderer.ok());
    GameObject* screen = w.Create("Overlay");
    screen->AddComponent<Canvas>();
    screen->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* panel = screen->AddComponent<UiImage>();
    // The panel needs no size of its own: stretched, it reaches the corner pixel that is sampled
    // below.
    panel->stretch = true;
    panel->color = Color::red();
    GameObject* label = w.world().CreateGameObject("Label", {}, {}, screen->transform());
    auto* text = label->AddComponent<UiText>();
    text->SetText("Loading");
    text->color = Color::white();
    text->size = {200, 40};
    std::optional<Image> frame = renderer.Capture();  // the view shown at twice its size
    ASSERT_TRUE(frame);
    Rgba corner = frame->At(5, 5);
    // Half of 255 is 127.5, and the tolerance leaves room for rounding.
    EXPECT_NEAR(corner.r, 128, 2) << "half of the red panel over black";
    EXPECT_EQ(corner.g, 0);
    int lit = 0;  // the text's pixels, brighter than the panel, around the view's centre
    // The box is the 200 by 40 label at twice its size, 400 by 80 around (640, 360). The red panel
    // has no green, so green above 40 marks the text: white at the group's half alpha gives about
    // 127, and softer glyph edges may fall below.
    for (int y = 320; y < 400; ++y)
        for (int x = 440; x < 840; ++x) lit += frame->At(x, y).g > 40;
    EXPECT_GT(lit, 50);
    // Read after the first capture, which has already made the label's picture, so another frame
    // with the same text must leave the count alone.
    std::size_t rendered = FontLibrary::Shared().renders();
    ASSERT_TRUE(renderer.Capture());
    EXPECT_EQ(FontLibrary::Shared().renders(), rendered) << "the same text next frame comes from the cache";
    screen->GetComponent<CanvasGroup>()->alpha = 0;
    std::optional<Image> untouched = renderer.Capture();
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->At(640, 360).r, 0) << "a faded-out canvas draws nothing";
    EXPECT_EQ(untouched->At(640, 360).g, 0);
}

// A clock on screen shows a new text every second for as long as the game runs: the pictures
// of its texts and their textures are kept only while lately shown, so memory stays flat,
// and the clock still reads right after thousands of texts (no stale picture at an old place).
TEST(ScreenPass, AChangingTextKeepsNeitherPicturesNorTexturesWithoutEnd) {
    testing_support::TestWorld w;
    auto& renderer = w.world().AddModule<Renderer2D>(
        RenderSettings{.width = 640, .height = 360, .headless = true, .drawEveryFrame = false});
    ASSERT_TRUE(renderer.ok());
    GameObject* screen = w.Create("Clock");
    screen->AddComponent<Canvas>();
    auto* text = screen->AddComponent<UiText>();
    text->color = Color::white();
    text->size = {200, 40};
    std::size_t textures = 0;
    std::optional<Image> shown, fresh;
    for (int second = 0; second < 3000; ++second) {
        text->SetText(std::to_string(second / 60) + ":" + std::to_string(second % 60));
        shown = renderer.Capture();
        if (second == 200) textures = renderer.window().liveTextures();
    }
    EXPECT_LE(FontLibrary::Shared().cached(), FontLibrary::KeptFrames + 2);
    EXPECT_LE(renderer.imageTextures(), 130u) << "those of the last couple of seconds' frames";
    EXPECT_LE(renderer.window().liveTextures(), textures + 2);
    // The last text drawn by a renderer that never saw another.
    auto& other = w.world().AddModule<Renderer2D>(
        RenderSettings{.width = 640, .height = 360, .headless = true, .drawEveryFrame = false});
    fresh = other.Capture();
    ASSERT_TRUE(shown && fresh);
    long differing = 0;
    for (int y = 0; y < shown->height(); ++y)
        for (int x = 0; x < shown->width(); ++x) differing += !(shown->At(x, y) == fresh->At(x, y));
    EXPECT_EQ(differing, 0);
}
