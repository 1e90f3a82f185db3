#pragma once
// A background layer that shifts by a share of the hero's movement, so it seems far away.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace game {

NIGHTSPIRE_ENUM(ParallaxType, int, X = 0, Y = 1, XY = 2)

class ParallaxController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<ParallaxController>& b);

    float speed = 1;
    engine::Vector3 initialPosition{};
    ParallaxType parallaxType = ParallaxType::X;
    engine::Vector3 factor{};  // weight of the hero's x and y movement
    float offsetZ = 0;         // depth lowered every frame: keep 0 for a layer that keeps its depth
    float damp = 0.4f;
    float speedCoefficient = 0;
    engine::Vector3 lastpos{};
    engine::Vector3 vel{};

    void Update() override;
};

}  // namespace game
