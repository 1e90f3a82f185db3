#pragma once
// Switches a laser on and off on a cycle of its own, for rooms where no turret owns it:
// `onSeconds` lit, `offSeconds` dark, the first switch `startDelay` seconds in.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hazards/LaserController.h"

namespace game {

class LaserSwitchController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<LaserSwitchController>& b);

    engine::Ref<LaserController> laser;  // its own object's when not set
    float onSeconds = 2;
    float offSeconds = 2;
    float startDelay = 0;
    bool startLit = true;

    void Start() override;

private:
    engine::Routine _Cycle();
};

}  // namespace game
