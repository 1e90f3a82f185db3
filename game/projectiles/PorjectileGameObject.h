#pragma once
// Everything thrown or shot: launched once by an impulse, turned to its flight, and ended by
// its first contact with a layer it targets (the kind's effect) or a layer that blocks it.
#include <string_view>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class PorjectileGameObject : public engine::Component, public engine::ICollisionListener {
public:
    // Kinds describe these first: `PorjectileGameObject::DescribeBase(b);`.
    template <typename T>
    static void DescribeBase(engine::ClassBuilder<T>& b) {
        using P = PorjectileGameObject;
        b.Field("mainExplosionEffect", &P::mainExplosionEffect)
            .Field("targetLayerMask", &P::targetLayerMask)
            .Field("blockMask", &P::blockMask)
            .Field("damageSfx", &P::damageSfx)
            .Field("initialSfx", &P::initialSfx);
    }

    engine::TemplateRef mainExplosionEffect;
    engine::LayerMask targetLayerMask;
    engine::LayerMask blockMask;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Vector2 projectileForce{};
    engine::Ref<engine::GameObject> spriteHolder;
    bool onCollisioned = false;
    engine::AudioClipRef damageSfx;
    engine::AudioClipRef initialSfx;
    engine::Vector2 direction{};  // the launch impulse again, not normalised

    void Initialize();
    // Pushes the body by the impulse and turns the projectile to point along it.
    void ApplyForce(engine::Vector2 force);

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Contact2D& contact) override;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;

protected:
    // The kind's effect on a target contact; `other` is null when it has gone meanwhile.
    virtual void OnCollision(engine::GameObject* other) = 0;
    void SpawnMainExplosion();

private:
    void OnContact(std::string_view kind, const engine::Contact2D& contact);
    float lowestBound_ = -1e30f;  // how low it may fall before it is lost; found in Start
};

}  // namespace game
