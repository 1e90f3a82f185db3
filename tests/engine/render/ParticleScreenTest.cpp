// Blood bursts in the first floor's hall, looked at as the player sees them. Set
// NIGHTSPIRE_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer2D.h"
#include "game/effects/BloodSplat.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {
void Keep(Renderer2D& r, const char* name) {
    if (const char* dir = std::getenv("NIGHTSPIRE_SCREENSHOT_DIR")) r.SaveScreenshot(std::string(dir) + "/" + name);
}
bool Bloody(Rgba c) { return c.r > 60 && c.r > 3 * c.g && c.r > 2 * c.b; }
}  // namespace

// In the hall's left corner, the wall's face at x = 2 and the floor's top at y = -17.
TEST(ParticleScreen, ABurstInACornerLeavesSplatsOnTheWallAndTheFloorAndIsDrawnInFlight) {
    TestWorld w;
    auto& r = w.world().AddModule<Renderer2D>(RenderSettings{.headless = true, .drawEveryFrame = false});
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(w.LoadScene("Floor1"));
    w.StepSeconds(0.5);
    GameObject* burst = w.Instantiate("Effects/BloodBurst", {3.2f, -16.2f});
    ASSERT_NE(burst, nullptr);
    auto* particles = burst->GetComponent<ParticleSystem>();
    particles->angle = 150;  // towards the wall and the floor
    particles->spread = 120;
    particles->Emit(60);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    auto look = [&] { cam->transform()->SetPosition({10, -13.4f, cam->transform()->position().z}); };
    w.StepFrames(8);
    look();
    std::optional<Image> flight = r.Capture();
    ASSERT_TRUE(flight);
    Keep(r, "blood-burst-flight.png");
    int red = 0;
    for (int y = 0; y < flight->height(); ++y)
        for (int x = 0; x < flight->width(); ++x) red += Bloody(flight->At(x, y));
    EXPECT_GT(red, 20) << "drops in the air";

    w.StepSeconds(1.5);
    int onWall = 0, onFloor = 0;
    for (game::BloodSplat* s : w.world().FindObjectsOfType<game::BloodSplat>()) {
        Vector3 p = s->transform()->position();
        onWall += std::abs(p.x - 2) < 0.05f;
        onFloor += std::abs(p.y + 17) < 0.05f;
    }
    EXPECT_GT(onWall, 0);
    EXPECT_GT(onFloor, 0);
    look();
    std::optional<Image> after = r.Capture();
    ASSERT_TRUE(after);
    Keep(r, "blood-burst-splats.png");
    // The wall's face at x = 2 is 8 units left of the view's centre; the floor 3.6 units below it.
    const int ppu = after->height() / 11;  // about, at any whole scale
    int cx = after->width() / 2, cy = after->height() / 2;
    int wallRed = 0, floorRed = 0;
    for (int y = 0; y < after->height(); ++y)
        for (int x = 0; x < after->width(); ++x) {
            if (!Bloody(after->At(x, y))) continue;
            if (std::abs(x - (cx - 8 * ppu)) < ppu / 3) ++wallRed;
            if (std::abs(y - (cy + static_cast<int>(3.6f * static_cast<float>(ppu)))) < ppu / 3) ++floorRed;
        }
    EXPECT_GT(wallRed, 0) << "splats drawn on the wall";
    EXPECT_GT(floorRed, 0) << "splats drawn on the floor";
}
