/*
 * Turns particle hits into splat objects: each collision event makes one from the template at the
 * hit point, at depth 0, and hands it to BloodSplat for its random look. The holder, when set,
 * becomes the parent.
 */
#include "game/effects/SplatParticles.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "game/effects/BloodSplat.h"

namespace game {

void SplatParticles::Describe(engine::ClassBuilder<SplatParticles>& b) {
    b.Field("particles", &SplatParticles::particles)
        .Field("splatPrefab", &SplatParticles::splatPrefab)
        .Field("splatHolder", &SplatParticles::splatHolder);
}

void SplatParticles::Awake() {
    if (!particles.Get()) particles = GetComponent<engine::ParticleSystem>();
}

void SplatParticles::OnParticleCollision(engine::ParticleSystem& system, engine::GameObject& other) {
    if (splatPrefab.empty()) return;
    // The member list serves as a buffer for the events of the current call.
    system.GetCollisionEvents(other, collisionEvents);
    for (const engine::ParticleCollisionEvent& e : collisionEvents) {
        engine::GameObject* splat =
            engine::Resources::Instantiate(splatPrefab.path, {e.intersection.x, e.intersection.y, 0});
        if (!splat) return;  // a broken template: its errors are logged once
        if (engine::Transform* holder = splatHolder.Get()) splat->transform()->SetParent(holder, true);
        // Comes after parenting because Initialize sets a local angle and scales the local size,
        // both relative to the holder.
        if (BloodSplat* s = splat->GetComponent<BloodSplat>()) s->Initialize(BloodSplat::SplatLocation::Foreground);
    }
}

}  // namespace game
