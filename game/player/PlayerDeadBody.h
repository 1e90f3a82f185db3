#pragma once
// What is left where the hero died: its parts and a burst of blood. It stays through every
// restart of that floor and goes when another scene is loaded; past 30 bodies the oldest go.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"
#include "game/scenes/ISceneStateReporter.h"
#include "game/scenes/SceneId.h"

namespace game {

class PlayerDeadBody : public engine::Component, public engine::ICollisionListener, public ISceneStateReporter {
public:
    static constexpr int MaxBodies = 30;
    static constexpr float SplatTiltDegrees = -90;
    // How fast the parts fly apart (units and degrees per second).
    static constexpr float PartSpreadMin = 1.5f, PartSpreadMax = 3.5f;
    static constexpr float PartLiftMin = 2, PartLiftMax = 4;
    static constexpr float PartSpinMin = 90, PartSpinMax = 360;
    static constexpr float MiddleWidth = 0.1f;
    static void Describe(engine::ClassBuilder<PlayerDeadBody>& b);

    engine::TemplateRef damagePrefab;
    int bodyCount = 0;
    SceneId bodyScene = SceneId::MainScreen;
    bool onGround = false;
    bool componentRemoved = false;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    void OnLoadSceneStart() override;
    void OnNewSceneLoaded() override;
};

}  // namespace game
