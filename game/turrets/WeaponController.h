#pragma once
// A gun with an optional laser: volleys of projectiles leave its pivot along its facing, and
// the laser pulses on and off. `ShootWeapon` fires a single volley (and pulse) and stops.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/hazards/LaserController.h"

namespace game {

class WeaponController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<WeaponController>& b);

    engine::Ref<engine::Transform> pivot;  // its own transform when not set
    engine::TemplateRef projectilePrefab;
    engine::Ref<LaserController> laserGameObject;
    bool laserIsActive = false;
    float activeDuration = 2;
    float inactiveDuration = 2;
    float shootForce = 2;
    float shootRateDelay = 2;
    float delayBetweenShoots = 2;
    int projectilesNumberPerShoot = 2;
    bool active = true;
    bool shootExtern = false;

    void Start() override;

    void ShootWeapon();
    void Activate();
    void Desactivate();

    // Where a projectile fired now flies: the facing, turned with a mirrored owner.
    engine::Vector2 ShootDirection() const;

    engine::Routine Shoot();
    engine::Routine HandleLaser();

private:
    bool HasProjectile() const { return !projectilePrefab.empty(); }
};

}  // namespace game
