/*
 * Sweeps through the states with two loops that share their fields: the HandleLaser routine
 * chooses the leg and raises currentSpeed, while Update does the turning. Update sets
 * reachedTarget once the aim is close enough; the routine answers by moving to the next state,
 * pausing, and clearing the flag. During the pause activeState is false, which holds Update still.
 */
#include "game/turrets/TurretHalfMoon.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/turrets/TurretAim.h"

namespace game {

void TurretHalfMoon::Describe(engine::ClassBuilder<TurretHalfMoon>& b) {
    using C = TurretHalfMoon;
    b.Field("laserController", &C::laserController)
        .Field("states", &C::states)
        .Field("currentState", &C::currentState)
        .Field("reachedTarget", &C::reachedTarget)
        .Field("active", &C::active)
        .Field("activeState", &C::activeState)
        .Field("currentSpeed", &C::currentSpeed)
        .Field("index", &C::index);
}

void TurretHalfMoon::SwitchLaser(bool on) {
    LaserController* laser = laserController.Get();
    if (!laser) return;
    if (on) laser->Activate();
    else laser->Desactivate();
}

float TurretHalfMoon::AimAngle() const {
    engine::Transform* target = currentState.target.Get();
    if (!target) return transform()->eulerAngles().z;  // nothing to aim at: hold still
    return turret_aim::AngleTo(transform()->position(), target->position());
}

void TurretHalfMoon::Start() {
    // A sweep needs somewhere to go and back.
    if (states.size() < 2) {
        std::string count = std::to_string(states.size());  // a number joined here trips a false GCC 12 warning
        engine::Log::Error("The half-moon turret \"", gameObject()->name, "\" needs at least two states in \"states\", it has ",
                          count);
        active = false;
        return;
    }
    SwitchLaser(true);
    index = 0;
    currentState = states[0];
    activeState = true;
    SwitchLaser(states[1].active);
    transform()->SetEulerAngles({0, 0, AimAngle()});
    // The turret already aims at the target of states[0], so this counts as an arrival: the
    // routine goes straight on to states[1], whose beam setting was applied above.
    reachedTarget = true;
    StartRoutine(HandleLaser());
}

engine::Routine TurretHalfMoon::HandleLaser() {
    if (!active) co_return;
    currentSpeed = 0;
    for (;;) {
        if (reachedTarget) {
            activeState = false;
            // Wraps round after the last state: with three of them the index runs 0, 1, 2, 0.
            index = (index + 1) % static_cast<int>(states.size());
            currentState = states[index];
            SwitchLaser(currentState.active);
            co_await engine::WaitForSeconds(currentState.delayDuration);
            activeState = true;
            reachedTarget = false;
            if (!active) co_return;
            currentSpeed = 0;
        } else if (currentSpeed < currentState.speed) {
            // Added once per step and not scaled by the frame time: a speed of 2 with an
            // aceleration of 0.5 is reached in four steps. Nothing clamps the last step, so it may
            // end a little above the leg's speed.
            currentSpeed += currentState.aceleration;
            co_await engine::WaitForSeconds(engine::Time::deltaTime());
        } else {
            // At full speed the routine only waits for Update to report arrival. Without this wait
            // the loop would spin inside one frame and Update would never get to run.
            co_await engine::NextFrame();
        }
    }
}

void TurretHalfMoon::Update() {
    if (!activeState) return;
    const float aim = AimAngle();
    // The product is a fraction of the angle still left, not a number of degrees: at speed 2 and a
    // frame of 0.02 s the turret covers 4 percent of it, so it slows down as it closes in.
    const float now = turret_aim::TurnToward(transform()->eulerAngles().z, aim, currentSpeed * engine::Time::deltaTime());
    transform()->SetEulerAngles({0, 0, now});
    // The shorter way round, so a target just past zero degrees is still reached.
    if (std::fabs(turret_aim::TurnToward(now, aim, 1) - now) < ReachDegrees) reachedTarget = true;
}

}  // namespace game
