#pragma once
// 2D physics for game code: contact events, queries and the world settings. The physics
// world itself (over Box2D) is PhysicsWorld2D; game code never sees Box2D.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One contact as the components of one side see it. `other` and `otherCollider` are null
// when the other side has been destroyed since; its tag and layer are kept.
struct Contact2D {
    Collider2D* collider = nullptr;       // ours
    Collider2D* otherCollider = nullptr;  // theirs
    GameObject* other = nullptr;          // the other collider's object
    Rigidbody2D* otherRigidbody = nullptr;
    InternedString otherTag;
    int otherLayer = 0;
    Vector2 point;   // a contact point (collisions that begin)
    Vector2 normal;  // from us towards them
    Vector2 relativeVelocity;
};

// Components that want contact events implement this; both objects of a contact are told,
// and the body's object too when the collider sits on a child. Events come once per pair of
// colliders however many shapes each is made of, and a collider reshaped while it still
// overlaps keeps its contacts.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter2D(const Contact2D& /*contact*/) {}
    virtual void OnCollisionExit2D(const Contact2D& /*contact*/) {}
    virtual void OnTriggerEnter2D(const Contact2D& /*contact*/) {}
    virtual void OnTriggerExit2D(const Contact2D& /*contact*/) {}
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // First collider along the ray on a layer of the mask (triggers included). A ray that
    // starts inside one hits it at distance 0, at the origin, with the normal against the ray.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
    // A collider on a layer of the mask overlapping the shape (triggers included), or null.
    static Collider2D* OverlapCircle(Vector2 point, float radius, LayerMask mask);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angleDegrees, LayerMask mask);

    // The current world's; each new world starts with the default gravity.
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    // Whether objects on the two layers collide (both ways) in the current world; every pair
    // does in a new world.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
