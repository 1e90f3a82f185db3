/*
 * Awake starts the life timer, and from the launch on LateUpdate renews the sideways speed each
 * frame until a target contact or the timer ends it.
 */
#include "game/projectiles/RollingProjectile.h"

#include "engine/core/World.h"
#include "game/projectiles/DamagingProjectile.h"

namespace game {

void RollingProjectile::Describe(engine::ClassBuilder<RollingProjectile>& b) {
    DescribeBase(b);
    b.Field("damagePoints", &RollingProjectile::damagePoints)
        .Field("destructionDelay", &RollingProjectile::destructionDelay)
        .Field("speed", &RollingProjectile::speed);
}

void RollingProjectile::Awake() {
    Initialize();
    world().Destroy(gameObject(), destructionDelay);
}

void RollingProjectile::LateUpdate() {
    // ApplyForce sets direction; until then it is zero and would hold the body still sideways.
    if (direction.SqrMagnitude() < 1e-10f) return;  // not launched yet
    engine::Rigidbody2D* body = rigidbody2D.Get();
    if (!body) return;
    // An impulse x of 3 and a speed of 2 give 6. The y velocity is kept so that it can still fall.
    body->SetVelocity({direction.x * speed, body->velocity().y});
}

void RollingProjectile::OnCollision(engine::GameObject* other) { HurtAndEnd(*this, other, damagePoints, damageSfx); }

}  // namespace game
