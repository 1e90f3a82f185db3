#pragma once
// Bobs an object up and down about its parent's height.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

class WaveMovement : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<WaveMovement>& b) {
        b.Field("speed", &WaveMovement::speed)
            .Field("amplitude", &WaveMovement::amplitude)
            .Field("active", &WaveMovement::active);
    }
    float speed = 1;      // radians per second
    float amplitude = 1;  // world units
    bool active = true;
    float localX = 0;

    void Awake() override;
    void Update() override;
    void Activate() { active = true; }
    void Desactivate() { active = false; }
};

}  // namespace game
