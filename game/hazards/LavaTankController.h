#pragma once
// A lava tank that throws its two balls in turn, for ever.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hazards/LavaBallController.h"

namespace game {

class LavaTankController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<LavaTankController>& b);

    static constexpr float BetweenBallsSeconds = 0.4f;

    engine::Ref<LavaBallController> lavaBall1;
    engine::Ref<LavaBallController> lavaBall2;
    bool launchBalls = false;

    void Start() override { launchBalls = true; }
    void LateUpdate() override;

private:
    engine::Routine LaunchBalls();
};

}  // namespace game
