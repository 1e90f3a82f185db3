#pragma once
// A 2D rigid body: dynamic (moved by forces and gravity), kinematic (moved by its velocity)
// or static. Its object's transform follows the body; moving the transform by code
// teleports the body at the next physics step.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

NIGHTSPIRE_ENUM(RigidbodyType2D, int, Dynamic = 0, Kinematic = 1, Static = 2)
NIGHTSPIRE_ENUM(ForceMode2D, int, Force = 0, Impulse = 1)

class PhysicsWorld2D;
struct PhysicsBody;  // the physics library's body, known only to the physics sources

class Rigidbody2D : public Component {
public:
    static void Describe(ClassBuilder<Rigidbody2D>& b);

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    bool freezeRotation = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    Vector2 position() const;
    // Kinematic bodies: reach this position over the next step.
    void MovePosition(Vector2 p);

    RigidbodyType2D GetBodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    void SetGravityScale(float g);
    float GetGravityScale() const { return gravityScale; }
    void SetMass(float m);
    void Sleep();
    void WakeUp();

private:
    friend class PhysicsWorld2D;
    PhysicsWorld2D* physics_ = nullptr;
    PhysicsBody* body_ = nullptr;
    Vector2 pendingVelocity_{};  // set before the body exists
    bool listed_ = false;        // in the physics world's list of bodies
};

}  // namespace engine
