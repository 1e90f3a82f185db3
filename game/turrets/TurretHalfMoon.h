#pragma once
// A turret that sweeps its laser from target to target, leg by leg: it pauses, speeds up to
// the leg's rate, turns until it aims at the leg's target, and lights or darkens the beam as
// each leg says.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hazards/LaserController.h"
#include "game/turrets/TurretStateRotation.h"

namespace game {

class TurretHalfMoon : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<TurretHalfMoon>& b);

    engine::Ref<LaserController> laserController;
    std::vector<TurretStateRotation> states;
    TurretStateRotation currentState;
    bool reachedTarget = false;
    bool active = true;
    bool activeState = false;
    float currentSpeed = 0;
    int index = 0;

    // Within this many degrees the turret counts as aiming at its target.
    static constexpr float ReachDegrees = 2;

    void Start() override;
    void Update() override;

    engine::Routine HandleLaser();

private:
    float AimAngle() const;  // at the current leg's target, in degrees
    void SwitchLaser(bool on);
};

}  // namespace game
