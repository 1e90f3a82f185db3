// What a floor's arrival draws: its images, read off the frame and uploaded a few a frame
// before its load, and nothing of the world while the overlay hides it all.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/content/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A camera and five sprites of five images, an object a piece.
class SpritesSource : public ISceneSource {
public:
    bool HasScene(const std::string& name) override { return name == "Sprites"; }
    bool Populate(World& world, Scene& scene, const std::string& name) override {
        // Runs the same coroutine through in one go, so a scene filled at once and one built in
        // steps get the same objects.
        return BuildSteps(world, scene, name, nullptr).RunToEnd();
    }
    // A coroutine: the name is taken by value so that it lives in the coroutine's own frame across
    // suspensions, while the world is held by reference and has to outlive the steps.
    SceneSteps BuildSteps(World& world, Scene&, std::string, std::shared_ptr<const void>) override {
        GameObject* cam = world.CreateGameObject("cam");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 3;
        const char* const sprites[] = {"Sprites/hero.png#idle_0", "Sprites/door.png#closed", "Tiles/tower.png#brick",
                                       "Sprites/effects.png#splat_0", "Sprites/lab.png#idle"};
        float x = -2;
        for (const char* path : sprites) {
            // Suspends before each sprite, so the camera is made in the first step and the sprites
            // follow one to a step.
            co_yield SceneSteps::Piece{};
            // The sprites stand at x = -2, -1, 0, 1 and 2. With a half height of 3 units the 320
            // by 180 view reaches about 5.3 units to either side, so all five are in view and
            // count as drawn.
            auto* s = world.CreateGameObject(path, {x++, 0})->AddComponent<SpriteRenderer>();
            s->sprite.path = path;
        }
        co_return true;
    }
};

}  // namespace

TEST(UploadAhead, AFloorsImagesAreUploadedAFewAFrameBeforeItsLoadAndNoneInItsFrame) {
    testing_support::TestWorld w;
    SpritesSource source;
    World& world = w.world();
    world.SetSceneSource(&source);
    auto& r = world.AddModule<Renderer2D>(RenderSettings{.width = 320, .height = 180, .viewWidth = 320, .viewHeight = 180,
                                                         .headless = true, .drawEveryFrame = true});
    ASSERT_TRUE(r.ok());
    world.PrepareScene("Sprites");
    // The starting count, so that the first pass measures only what its own frame uploads.
    std::size_t loaded = r.imagesLoaded();
    int framesUploading = 0;
    // Ends as soon as all five images are in; the limit of 3000 turns an upload that never
    // finishes into a failure instead of a hang.
    for (int i = 0; i < 3000 && r.imagesLoaded() < 5; ++i) {
        world.Frame();
        std::size_t now = r.imagesLoaded();
        EXPECT_LE(now - loaded, Renderer2D::UploadBudget) << "frame " << i;
        if (now > loaded) ++framesUploading;
        loaded = now;
        // Gives the reading outside the frame some time, or the passes could run out before the
        // files are read.
        if (now < 5) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(r.imagesLoaded(), 5u) << "every image of the scene, before its load";
    // At two a frame, five images need at least 2 + 2 + 1, three frames; slow reading can only
    // spread them over more.
    EXPECT_GE(framesUploading, 3) << "five images at two a frame";
    EXPECT_EQ(r.drawnLastFrame(), 0u) << "the scene made ahead is not drawn";
    auto op = world.LoadSceneAsync("Sprites");
    world.Frame();
    ASSERT_TRUE(op->isDone && op->succeeded);
    EXPECT_EQ(r.imagesLoaded(), 5u) << "the frame the scene lands in reads no image";
    EXPECT_EQ(r.drawnLastFrame(), 5u);
}

TEST(CoveredWorld, UnderTheOpaqueOverlayTheWorldIsNotDrawnAndTheFrameLooksTheSame) {
    testing_support::TestWorld w;
    World& world = w.world();
    auto& r = world.AddModule<Renderer2D>(RenderSettings{.width = 320, .height = 180, .viewWidth = 320, .viewHeight = 180,
                                                         .headless = true, .drawEveryFrame = true});
    ASSERT_TRUE(r.ok());
    GameObject* cam = w.Create("cam");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 3;
    w.Spawn<SpriteRenderer>("hero")->sprite.path = "Sprites/hero.png#idle_0";
    GameObject* overlay = Resources::Instantiate("UI/Screens/LoadingScreen");
    ASSERT_NE(overlay, nullptr) << w.Log().Dump();
    auto* group = overlay->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    struct Case {
        float alpha;
        bool worldDrawn;
    };
    // Only full opacity may skip the world. The last case leaves the overlay at alpha 0, which the
    // first capture below relies on.
    for (const Case& c : {Case{1, false}, Case{0.5f, true}, Case{0, true}}) {
        group->alpha = c.alpha;
        world.Frame();
        EXPECT_EQ(r.drawnLastFrame() > 0, c.worldDrawn) << "overlay alpha " << c.alpha;
    }
    // The hidden world changes nothing of the picture: the overlay's colour everywhere, where
    // the hero stands too.
    auto same = [](Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    std::optional<Image> open = r.Capture();
    ASSERT_TRUE(open);
    // At 30 pixels a unit, (160, 80) is a third of a unit above the view's centre, on the hero,
    // and (2, 2) is bare background. That they differ here gives the equality under the overlay
    // its meaning.
    EXPECT_FALSE(same(open->At(2, 2), open->At(160, 80))) << "the hero shows without the overlay";
    group->alpha = 1;
    std::optional<Image> shot = r.Capture();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(same(shot->At(2, 2), shot->At(160, 80)));
}
