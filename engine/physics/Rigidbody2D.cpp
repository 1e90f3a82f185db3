/*
 * Passes a component's settings and calls on to a Box2D body held in body_, which stays null until
 * the physics world has built one. Without a body, velocity, mass, type and gravity scale are kept
 * in fields, and position is read from and written to the transform. Awake must run first, since
 * it finds the world that OnEnable and OnDisable report to.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

namespace {
b2Body* B2(PhysicsBody* b) { return reinterpret_cast<b2Body*>(b); }
}  // namespace

void Rigidbody2D::Describe(ClassBuilder<Rigidbody2D>& b) {
    b.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

void Rigidbody2D::Awake() { physics_ = &PhysicsWorld2D::Of(world()); }
void Rigidbody2D::OnEnable() { physics_->BodyChanged(*this); }
void Rigidbody2D::OnDisable() {
    // Outside destruction the object lives on, so the change is flushed at once instead of waiting
    // for the next step.
    if (IsDestroying() || gameObject()->IsDestroying()) {
        physics_->BodyGone(*this);
    } else {
        physics_->BodyChanged(*this);
        physics_->Flush();
    }
}
// Switched off before, it had no OnDisable now; it must still leave the world's list.
void Rigidbody2D::OnDestroy() {
    if (physics_) physics_->BodyGone(*this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = B2(body_)->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    pendingVelocity_ = v;
    if (body_) B2(body_)->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const { return body_ ? B2(body_)->GetAngularVelocity() * Mathf::Rad2Deg : 0; }
void Rigidbody2D::SetAngularVelocity(float d) {
    if (body_) B2(body_)->SetAngularVelocity(d * Mathf::Deg2Rad);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Builds a body still waiting to be made, so a force applied right after creation is not lost.
    if (physics_) physics_->Flush();
    if (!body_ || bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        B2(body_)->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        B2(body_)->ApplyForceToCenter({force.x, force.y}, true);
    }
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return transform()->position();
    b2Vec2 p = B2(body_)->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::MovePosition(Vector2 p) {
    if (!body_) {
        transform()->SetPosition(Vector3(p.x, p.y, transform()->position().z));
        return;
    }
    // Reach it by the next step, as a velocity, so contacts along the way are seen.
    b2Vec2 from = B2(body_)->GetPosition();
    const float step = Time::fixedDeltaTime();
    // From x = 1 to 1.5 with a step of 0.02 this sets 25 units per second.
    B2(body_)->SetLinearVelocity({(p.x - from.x) / step, (p.y - from.y) / step});
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    // Indexed by enum value, so the order must match Dynamic 0, Kinematic 1, Static 2.
    static const b2BodyType types[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    if (body_) {
        B2(body_)->SetType(types[static_cast<int>(type)]);
        // Box2D recomputes mass from the shapes when the type changes, so the chosen mass is
        // applied again.
        SetMass(mass);
    }
}

void Rigidbody2D::SetGravityScale(float g) {
    gravityScale = g;
    if (body_) B2(body_)->SetGravityScale(g);
}

void Rigidbody2D::SetMass(float m) {
    mass = m > 0 ? m : 1e-4f;
    if (!body_ || B2(body_)->GetType() != b2_dynamicBody) return;
    // Starts from the shapes as they are now, then scales inertia by the same factor as mass:
    // shapes weighing 4 with a wanted mass of 2 give 0.5, halving the inertia.
    B2(body_)->ResetMassData();
    b2MassData md;
    B2(body_)->GetMassData(&md);
    float scale = md.mass > 0 ? mass / md.mass : 1;
    md.I *= scale;
    md.mass = mass;
    B2(body_)->SetMassData(&md);
}

void Rigidbody2D::Sleep() {
    if (body_) B2(body_)->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
    if (body_) B2(body_)->SetAwake(true);
}

}  // namespace engine
