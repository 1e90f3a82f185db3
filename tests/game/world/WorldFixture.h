#pragma once
// The flat test floor with its hero and a main camera driven by the room controller, for the
// camera, door and area tests.
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"
#include "game/world/CameraController.h"
#include "support/TestWorld.h"

namespace world_testing {

// A rectangle in world coordinates.
inline std::shared_ptr<game::BoundaryData> Rect(float x0, float x1, float y0, float y1) {
    auto r = std::make_shared<game::BoundaryData>();
    r->boundaryX = {x0, x1};
    r->boundaryY = {y0, y1};
    return r;
}

// Runs a routine of another object to its end and says when it got there.
class RoutineRunner : public engine::Component {
public:
    bool done = false;
    engine::Routine Run(engine::Routine r) {
        co_await r;
        done = true;
    }
};

struct HeroAndCamera {
    testing_support::TestWorld w;
    game::PlayerController* hero = nullptr;
    engine::Camera* camera = nullptr;
    game::CameraController* controller = nullptr;
    RoutineRunner* runner = nullptr;

    // The view is 20 x 11.25 units, as in the game.
    explicit HeroAndCamera(engine::Vector3 cameraAt = {0, 4, -10}) {
        engine::Audio::SetBackend(nullptr);
        EXPECT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
        hero = game::PlayerController::instance();
        engine::GameObject* go = w.Create("Main Camera", cameraAt);
        go->tag = "MainCamera";
        camera = go->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.625f;
        controller = go->AddComponent<game::CameraController>();
        runner = w.Spawn<RoutineRunner>("runner");
        w.StepSeconds(0.5);  // the hero settles; the camera's start-up has run
    }
    engine::Vector3 cam() const { return camera->transform()->position(); }
    engine::Vector3 heroAt() const { return hero->transform()->position(); }
    void Run(engine::Routine r) { runner->StartRoutine(runner->Run(std::move(r))); }
};

// A static box of solid ground, or a trigger, on a layer.
inline engine::BoxCollider2D* Box(testing_support::TestWorld& w, const std::string& name, engine::Vector3 at,
                                  engine::Vector2 size, engine::Vector2 offset, const std::string& layer,
                                  bool trigger, engine::Transform* parent = nullptr) {
    engine::GameObject* go = w.world().CreateGameObject(name, at, {}, parent);
    go->layer = engine::Layers::NameToLayer(layer);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetIsTrigger(trigger);
    return box;
}

}  // namespace world_testing
