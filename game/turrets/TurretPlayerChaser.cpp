/*
 * Turns toward the hero by a fraction of the remaining angle each frame, within a range of angles
 * when one is set. Update does nothing while there is no hero or the activation delay is still
 * running; a restart puts back the starting rotation and runs the delay again.
 */
#include "game/turrets/TurretPlayerChaser.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/player/PlayerController.h"
#include "game/turrets/TurretAim.h"

namespace game {

void TurretPlayerChaser::Describe(engine::ClassBuilder<TurretPlayerChaser>& b) {
    using C = TurretPlayerChaser;
    b.Field("speed", &C::speed)
        .Field("activationDelay", &C::activationDelay)
        .Field("minRotatation", &C::minRotatation)
        .Field("maxRotatation", &C::maxRotatation)
        .Field("initialRotation", &C::initialRotation)
        .Field("active", &C::active);
}

void TurretPlayerChaser::Start() {
    StartRoutine(_Activate());
    initialRotation = transform()->eulerAngles().z;
}

void TurretPlayerChaser::GameRestarted() {
    // An activation still waiting from before the restart would otherwise set active before the
    // new delay is over.
    StopAllRoutines();
    StartRoutine(_Activate());
    transform()->SetEulerAngles({0, 0, initialRotation});
}

engine::Routine TurretPlayerChaser::_Activate() {
    active = false;
    co_await engine::WaitForSeconds(activationDelay);
    active = true;
}

float TurretPlayerChaser::AimAngle(engine::Vector3 heroAt) const {
    float a = turret_aim::AngleTo(transform()->position(), heroAt);
    // AngleTo gives values from -180 to 180 and the clamp compares plain numbers: with limits of
    // -60 and 60, a hero at 170 degrees is aimed at with 60.
    if (Limited()) a = engine::Mathf::Clamp(a, minRotatation, maxRotatation);
    return a;
}

void TurretPlayerChaser::Update() {
    PlayerController* hero = PlayerController::instance();
    if (!hero || !active) return;
    const float aim = AimAngle(hero->transform()->position());
    const float t = speed * engine::Time::deltaTime();
    float now = transform()->eulerAngles().z;
    if (Limited()) {
        // Inside the range the turn goes straight across it, never the short way round
        // through the angles it must not reach.
        const float middle = (minRotatation + maxRotatation) / 2;
        // Rewrites the angle as its equal within half a turn of the middle, so that it can be
        // compared with the limits. With a range of -60 to 60 the middle is 0 and a reading of 330
        // becomes -30; without this the clamp below would throw it to 60.
        now = middle + turret_aim::TurnToward(0, now - middle, 1);
        // From -30 toward an aim of 30 with t at 0.1, the turret moves 6 degrees, to -24.
        now = engine::Mathf::Clamp(now + (aim - now) * engine::Mathf::Clamp01(t), minRotatation, maxRotatation);
    } else {
        now = turret_aim::TurnToward(now, aim, t);
    }
    transform()->SetEulerAngles({0, 0, now});
}

}  // namespace game
