/*
 * Loads small maps in the Tiled editor's format into a test world and checks what becomes of them:
 * tile layers turn into drawn and solid ground, objects into components with their fields set. A
 * test writes its files to scratch content first, then calls LoadScene, then looks at the world
 * and the captured log. The broken maps show that a bad object or file is reported by name and the
 * world stays usable. The last test loads the game's own first floor instead.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/TileCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TileMapRenderer.h"
#include "game/player/PlayerController.h"
#include "game/world/AreaManager.h"
#include "game/world/CameraController.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::ScratchContent;
using testing_support::TestWorld;

namespace {
// Only the third row holds tiles, so the ground's top is two tiles down. 2147483649 is tile 1 with
// the highest bit set, Tiled's flag for a horizontal flip. Several objects must come with commas
// between them.
std::string Map(const std::string& objects) {
    return R"({"width": 4, "height": 3, "tilewidth": 32, "tileheight": 32, "version": "1.8",
      "tilesets": [{"firstgid": 1, "image": "../Tiles/t.png", "tilewidth": 32, "tileheight": 32, "columns": 2, "tilecount": 2}],
      "layers": [
        {"type": "tilelayer", "name": "Ground", "width": 4, "height": 3, "data": [0,0,0,0, 0,0,0,0, 1,1,2,2147483649],
         "properties": [{"name": "collision", "type": "bool", "value": true}, {"name": "layer", "type": "string", "value": "Ground"}]},
        {"type": "objectgroup", "name": "Objects", "objects": [)" + objects + "]}]}";
}
}  // namespace

TEST(TiledMap, TileLayersBecomeGroundAndObjectsTakeTheirProperties) {
    ScratchContent content;
    content.Write("Tiles/t.png", "not read by the loader");
    content.Write("Resources/Things/Cam.json", R"({"name": "Cam", "components": [{"type": "Camera"}, {"type": "CameraController"}]})");
    // A tile of 32 pixels is one unit, and y turns from down to up. Eye's box spans 32 to 64 both
    // ways, so its bottom centre is pixel (48, 64), which is (1.5, -2). Its properties name no
    // class: orthographicSize finds the Camera and separation the CameraController.
    content.Write("Scenes/Floor7.tmj", Map(R"(
        {"id": 1, "name": "Target", "type": "Camera", "x": 16, "y": 64, "width": 0, "height": 0},
        {"id": 2, "name": "Eye", "type": "Things/Cam", "x": 32, "y": 32, "width": 32, "height": 32, "properties": [
          {"name": "orthographicSize", "type": "float", "value": 3.5},
          {"name": "backgroundColor", "type": "color", "value": "#80ff0000"},
          {"name": "separation", "type": "string", "value": "[1, 2]"}]},
        {"id": 3, "name": "Room", "type": "AreaManager", "x": 0, "y": 0, "properties": [
          {"name": "initialPosition", "type": "object", "value": 1}]})"));
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Floor7")) << w.Log().Dump();
    GameObject* ground = w.world().Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->layer, Layers::NameToLayer("Ground"));
    EXPECT_EQ(ground->GetComponent<TileMapRenderer>()->tiles, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 1}))
        << "flip flags are dropped";
    // The bottom row is solid: a ray from above lands on its top at y = -2.
    RaycastHit2D hit = Physics2D::Raycast({2, 0}, {0, -1}, 5, LayerMask::GetMask({"Ground"}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, -2, 1e-4);
    auto* eye = w.world().Find("Eye")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(eye->orthographicSize, 3.5f);
    // The colour is written alpha first: 80 is hex for 128, and the ff after it is red.
    EXPECT_NEAR(eye->backgroundColor.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(eye->backgroundColor.r, 1);
    EXPECT_EQ(eye->GetComponent<game::CameraController>()->separation, Vector2(1, 2));
    // The property holds the id 1, which the load turns into a reference to the object with that
    // id, Target.
    EXPECT_EQ(w.world().Find("Room")->GetComponent<game::AreaManager>()->initialPosition->gameObject()->name, "Target");
    EXPECT_EQ(eye->transform()->position(), Vector3(1.5f, -2, 0)) << "the bottom centre of its box";
}

TEST(TiledMap, BrokenObjectsAreLeftOutWithAnErrorNamingThem) {
    ScratchContent content;
    content.Write("Tiles/t.png", "x");
    // Camra names nothing that can be made. orthoSize belongs to no component, and that one
    // property costs the whole BadField object, though its type is right.
    content.Write("Scenes/Floor8.tmj", Map(R"(
        {"id": 1, "name": "Good", "type": "Camera", "x": 0, "y": 0},
        {"id": 2, "name": "Typo", "type": "Camra", "x": 0, "y": 0},
        {"id": 3, "name": "BadField", "type": "Camera", "x": 0, "y": 0, "properties": [{"name": "orthoSize", "type": "float", "value": 1}]})"));
    TestWorld w;
    EXPECT_FALSE(w.LoadScene("Floor8"));
    EXPECT_NE(w.world().Find("Good"), nullptr);
    EXPECT_EQ(w.world().Find("Typo"), nullptr);
    EXPECT_EQ(w.world().Find("BadField"), nullptr);
    EXPECT_TRUE(w.Log().Contains("Scenes/Floor8.tmj: object \"Typo (id 2)\": field \"type\"")) << w.Log().Dump();
    EXPECT_TRUE(w.Log().Contains("Scenes/Floor8.tmj: object \"BadField (id 3)\": field \"orthoSize\": no component"))
        << w.Log().Dump();
}

// The files are read on the load's worker thread; what went wrong is logged on the main
// thread, naming the file, and the world carries on.
TEST(TiledMap, DamagedSceneFilesFailTheirLoadWithTheFileNamed) {
    ScratchContent content;
    content.Write("Scenes/Cut.tmj", R"({"width": 4, "layers": [)");
    content.Write("Scenes/NoLayers.tmj", R"({"width": 4})");
    content.Write("Scenes/NotAScene.json", R"({"things": []})");
    content.Write("Tiles/t.png", "x");
    content.Write("Scenes/Fine.tmj", Map(R"({"id": 1, "name": "Eye", "type": "Camera", "x": 0, "y": 0})"));
    TestWorld w;
    struct Case {
        const char* scene;
        const char* logged;
    };
    // One world takes all the loads in turn and its log may still hold earlier errors, so each row
    // looks for a text with its own file's name.
    for (const Case& c : {Case{"Cut", "Cut.tmj"}, Case{"NoLayers", "Scenes/NoLayers.tmj: field \"layers\""},
                          Case{"NotAScene", "Scenes/NotAScene.json"}}) {
        EXPECT_FALSE(w.LoadScene(c.scene)) << c.scene;
        EXPECT_TRUE(w.Log().Contains(c.logged)) << c.scene << "\n" << w.Log().Dump();
    }
    EXPECT_TRUE(w.LoadScene("Fine")) << "a sound scene still loads after them\n" << w.Log().Dump();
    EXPECT_NE(w.world().Find("Eye"), nullptr);
}

TEST(TiledMap, TheFirstFloorLoadsWithItsHeroOnTheGround) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Floor1")) << w.Log().Dump();
    EXPECT_EQ(w.Log().CountErrors(), 0u) << w.Log().Dump();
    auto* hero = game::PlayerController::instance();
    ASSERT_NE(hero, nullptr);
    // Ground contact comes out of the simulation, so the hero gets a second to settle before the
    // flag is read.
    w.StepSeconds(1);
    EXPECT_TRUE(hero->playerIsOnGround);
    EXPECT_NE(Camera::main(), nullptr);
}
