#pragma once
// A turret that turns smoothly to aim at the hero, held within [min, max] degrees when both
// limits are set (-1 leaves it free). It starts turning `activationDelay` seconds in.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

class TurretPlayerChaser : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<TurretPlayerChaser>& b);

    float speed = 1;
    float activationDelay = 1;
    float minRotatation = -1;
    float maxRotatation = -1;
    float initialRotation = 0;
    bool active = false;

    void Start() override;
    void Update() override;

    // Back to the start: the turn restored and the delay run again.
    void GameRestarted();

    // Where it would aim now at a hero at `heroAt`, the limits applied.
    float AimAngle(engine::Vector3 heroAt) const;

private:
    bool Limited() const { return minRotatation != -1 && maxRotatation != -1; }
    engine::Routine _Activate();
};

}  // namespace game
