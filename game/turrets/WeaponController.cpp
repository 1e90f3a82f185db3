/*
 * Runs a gun and its laser as two separate timed loops that share the `active` flag. Activate, or
 * Start when the gun is placed active, launches whichever loops have something to drive. The loops
 * test the flag only between rounds, so clearing it lets the current round run out, while
 * Desactivate also stops the routines. With `shootExtern` set, a loop clears the flag itself after
 * one round.
 */
#include "game/turrets/WeaponController.h"

#include <cmath>

#include "game/projectiles/ProjectileLaunch.h"

namespace game {

void WeaponController::Describe(engine::ClassBuilder<WeaponController>& b) {
    using C = WeaponController;
    b.Field("pivot", &C::pivot)
        .Field("projectilePrefab", &C::projectilePrefab)
        .Field("laserGameObject", &C::laserGameObject)
        .Field("laserIsActive", &C::laserIsActive)
        .Field("activeDuration", &C::activeDuration)
        .Field("inactiveDuration", &C::inactiveDuration)
        .Field("shootForce", &C::shootForce)
        .Field("shootRateDelay", &C::shootRateDelay)
        .Field("delayBetweenShoots", &C::delayBetweenShoots)
        .Field("projectilesNumberPerShoot", &C::projectilesNumberPerShoot)
        .Field("active", &C::active)
        .Field("shootExtern", &C::shootExtern);
}

void WeaponController::Start() {
    if (HasProjectile() && active) StartRoutine(Shoot());
    if (laserGameObject && active) StartRoutine(HandleLaser());
    // The pulse has lit the laser already when it runs; otherwise the placed state holds.
    if (LaserController* laser = laserGameObject.Get()) {
        if (laserIsActive) laser->Activate();
        else laser->Desactivate();
    }
}

void WeaponController::ShootWeapon() {
    shootExtern = true;
    Activate();
}

void WeaponController::Activate() {
    active = true;
    if (HasProjectile()) StartRoutine(Shoot());
    if (laserGameObject) StartRoutine(HandleLaser());
}

void WeaponController::Desactivate() {
    active = false;
    StopAllRoutines();
}

engine::Vector2 WeaponController::ShootDirection() const {
    // At 30 degrees d is about (0.87, 0.5); under an owner turned 180 degrees about y it becomes
    // (-0.87, 0.5).
    const float angle = transform()->eulerAngles().z * engine::Mathf::Deg2Rad;
    engine::Vector2 d{std::cos(angle), std::sin(angle)};
    // An owner turned about the vertical axis mirrors the gun: the shot goes to the other
    // side at the same height, as the picture shows it.
    if (engine::Transform* owner = transform()->parent()) {
        if (std::fabs(engine::Mathf::Repeat360(owner->eulerAngles().y) - 180.0f) < 1e-3f) d.x = -d.x;
    }
    return d;
}

engine::Routine WeaponController::Shoot() {
    // The last shot of a volley waits too. With the defaults of 2 shots and 2 second waits, shots
    // leave at 0 and 2 and the next volley starts at 6.
    while (active && HasProjectile()) {
        const engine::Vector2 d = ShootDirection();  // one aim for the whole volley
        for (int i = 0; i < projectilesNumberPerShoot; ++i) {
            engine::Transform* from = pivot ? pivot.Get() : transform();
            LaunchProjectile(projectilePrefab, from->position(), d * shootForce);
            co_await engine::WaitForSeconds(delayBetweenShoots);
        }
        if (shootExtern) active = false;
        co_await engine::WaitForSeconds(shootRateDelay);
    }
}

engine::Routine WeaponController::HandleLaser() {
    while (active && laserGameObject) {
        // Not an if and else: a dark laser is lit for `activeDuration` and put out in the same
        // round, while one already lit goes straight to the dark half. Either way a round waits at
        // least once, so the loop always yields.
        if (!laserIsActive) {
            laserIsActive = true;
            if (LaserController* laser = laserGameObject.Get()) laser->Activate();
            co_await engine::WaitForSeconds(activeDuration);
        }
        if (laserIsActive) {
            laserIsActive = false;
            if (LaserController* laser = laserGameObject.Get()) laser->Desactivate();
            co_await engine::WaitForSeconds(inactiveDuration);
        }
        if (shootExtern) active = false;
    }
}

}  // namespace game
