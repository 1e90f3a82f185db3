#pragma once
// Spins an object about its own axes (gears); switched on and off by what drives it.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class GameObjectRotation : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<GameObjectRotation>& b) {
        b.Field("rotationSpeed", &GameObjectRotation::rotationSpeed)
            .Field("eulers", &GameObjectRotation::eulers)
            .Field("activated", &GameObjectRotation::activated);
    }
    float rotationSpeed = 0;
    engine::Vector3 eulers{};  // degrees per second about each axis, before rotationSpeed
    bool activated = true;

    void Activate() { activated = true; }
    void Desactivate() { activated = false; }
    void Update() override;
};

}  // namespace game
