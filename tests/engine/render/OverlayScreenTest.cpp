// The screens over play and over the menu, as drawn: the HUD and the boss bar stay readable
// over whatever the floors draw, and the service screens hide the menu under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "support/JsonWalk.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/ui/AchievementsScreen.h"
#include "game/ui/LeaderboardScreen.h"
#include "game/ui/MenuFixture.h"
#include "support/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Where a sorting layer and order put a drawing: later layers, then higher orders, on top.
using SortKey = std::pair<int, int>;
SortKey KeyOf(const std::string& layer, int order) {
    const auto& layers = Renderer2D::SortingLayers();
    auto it = std::find(layers.begin(), layers.end(), layer);
    return {it == layers.end() ? 1 : static_cast<int>(it - layers.begin()), order};  // unknown: Default
}

// The highest place any sprite, particle system or tile layer of the content is drawn at.
SortKey HighestWorldDrawing(std::string* where) {
    SortKey top{-1, 0};
    const fs::path root = ContentPaths::Root();
    auto note = [&](SortKey k, const std::string& what) {
        if (k > top) {
            top = k;
            *where = what;
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(root / "Resources")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        testing_support::WalkJsonObjects(file, [&](const nlohmann::json& node) {
            std::string type = node.value("type", "");
            if (type != "SpriteRenderer" && type != "ParticleSystem" && type != "TileMapRenderer") return;
            const nlohmann::json fields = node.value("fields", nlohmann::json::object());
            note(KeyOf(fields.value("sortingLayerName", "Default"), fields.value("sortingOrder", 0)),
                 entry.path().filename().string());
        });
    }
    for (const auto& entry : fs::directory_iterator(root / "Scenes")) {
        if (entry.path().extension() != ".tmj") continue;
        std::ifstream in(entry.path());
        nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
        for (const auto& layer : map.value("layers", nlohmann::json::array()))
            for (const auto& p : layer.value("properties", nlohmann::json::array()))
                if (p.value("name", "") == "sortingLayer")
                    note(KeyOf(p.value("value", "Default"), 0), entry.path().filename().string());
    }
    return top;
}

int Brightest(Rgba c) { return std::max({c.r, c.g, c.b}); }

}  // namespace

// A white sprite filling the view at the highest place the floors draw anything: the HUD's
// and the boss bar's panels are drawn after it and stay dark under their bars and texts.
TEST(OverlayScreen, TheHudAndTheBossBarSitOnPanelsDrawnOverEverySprite) {
    testing_support::TestWorld w;
    auto& renderer = w.world().AddModule<Renderer2D>(
        RenderSettings{.width = 1280, .height = 720, .headless = true, .drawEveryFrame = false});
    ASSERT_TRUE(renderer.ok());
    std::string highestAt;
    SortKey highest = HighestWorldDrawing(&highestAt);
    ASSERT_GE(highest.first, 0);

    GameObject* cam = w.Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 5.625f;
    GameObject* wall = w.Create("Wall");
    auto* white = wall->AddComponent<SpriteRenderer>();
    white->sprite = SpriteRef{"Sprites/ui.png#panel"};
    white->flashAmount = 1;  // a white silhouette of the whole frame
    white->sortingLayerName = Renderer2D::SortingLayers()[static_cast<std::size_t>(highest.first)];
    white->sortingOrder = highest.second;
    wall->transform()->SetLocalScale({40, 40, 1});
    ASSERT_TRUE(Camera::main());
    std::optional<Image> bare = renderer.Capture();
    ASSERT_TRUE(bare);
    ASSERT_GT(Brightest(bare->At(640, 40)), 200) << "the wall is white where the bars go";

    for (const char* path : {"UI/Screens/HUD", "UI/Screens/BossHealthBar"}) {
        SCOPED_TRACE(path);
        GameObject* screen = Resources::Instantiate(path);
        ASSERT_NE(screen, nullptr) << w.Log().Dump();
        auto* canvas = screen->GetComponent<Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_GT(KeyOf(canvas->sortingLayerName, canvas->sortingOrder), highest)
            << "drawn above " << highestAt;
        w.StepFrames(1);
        std::optional<Image> frame = renderer.Capture();
        ASSERT_TRUE(frame);
        int panels = 0;
        for (UiImage* image : screen->GetComponentsInChildren<UiImage>()) {
            const std::string& name = image->gameObject()->name;
            if (name.find("Panel") == std::string::npos || !image->Visible()) continue;
            ++panels;
            UiRect r = image->ScreenRect();
            // Its corners, inside by a pixel of the view (two of the window).
            for (auto [x, y] : {std::pair{r.x + 1, r.y + 1}, std::pair{r.x + r.w - 2, r.y + r.h - 2}}) {
                Rgba c = frame->At(static_cast<int>(x * 2), static_cast<int>(y * 2));
                EXPECT_LT(Brightest(c), 70) << name << " at " << x << ", " << y << " shows the wall through";
            }
        }
        EXPECT_GT(panels, 0) << "a backing panel";
        w.world().Destroy(screen);
        w.StepFrames(1);
    }
}

// Opened over the main menu, the achievements and the leaderboard show nothing of it: the
// frame is the same with the menu there or gone.
TEST(OverlayScreen, TheServiceScreensHideTheMenuUnderThem) {
    using Open = std::function<void(game::MainScreen&)>;
    const std::pair<const char*, Open> screens[] = {
        {"achievements", [](game::MainScreen& menu) { menu.ShowAchievements(); }},
        {"leaderboard", [](game::MainScreen& menu) { menu.ShowLeaderBoard(); }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        menu_testing::Menu m;
        auto& renderer = m.w.world().AddModule<Renderer2D>(
            RenderSettings{.width = 640, .height = 360, .headless = true, .drawEveryFrame = false});
        ASSERT_TRUE(renderer.ok());
        m.OpenMenu();
        m.w.StepSeconds(1.5);
        auto* menu = m.w.world().FindObjectOfType<game::MainScreen>();
        ASSERT_NE(menu, nullptr);
        open(*menu);
        m.w.StepSeconds(1);
        std::optional<Image> over = renderer.Capture();
        menu->gameObject()->SetActive(false);
        std::optional<Image> alone = renderer.Capture();
        ASSERT_TRUE(over && alone);
        long differing = 0;
        for (int y = 0; y < over->height(); ++y)
            for (int x = 0; x < over->width(); ++x) {
                Rgba a = over->At(x, y), b = alone->At(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differing, 0) << "pixels where the menu shows through";
    }
}
