#pragma once
// For designers: over every enemy, its current state's name, its vision and attack areas and
// its probes as lines, green where they touch. Switched with F3 (the "DebugOverlay" button).
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class EnemyGameObject;
class LayerChecker;

class EnemyDebugOverlay : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<EnemyDebugOverlay>& b) { b.Field("shown", &EnemyDebugOverlay::shown); }
    static constexpr const char* ToggleButton = "DebugOverlay";
    static constexpr const char* ToggleKey = "F3";

    bool shown = false;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The overlay's picture of one enemy (what LateUpdate draws for each).
    static void DrawEnemy(EnemyGameObject& enemy);
    // The world's overlay, made on first call on an object of its own that outlives scene
    // changes, so F3 works on every floor; `shown` as the run asks (--debug-overlay).
    static EnemyDebugOverlay* Install(engine::World& world, bool shown);
};

}  // namespace game
