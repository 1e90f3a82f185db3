#pragma once
// A lava ball thrown up out of its tank and dropped back head first. Its speeds are units a
// step, not a second.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class LavaBallController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<LavaBallController>& b);

    static constexpr float TopPauseSeconds = 0.1f;
    static constexpr float RestDistance = 0.1f;

    float maxDistance = 10;
    float upSpeed = 8;
    float downSpeed = 10;
    engine::Vector2 iniPosition{};
    int launches = 0;  // throws begun, for the tank's watchers and tests

    void Awake() override;
    engine::Routine LaunchBall();
};

}  // namespace game
