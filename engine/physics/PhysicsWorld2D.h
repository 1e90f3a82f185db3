#pragma once
// The physics of one world: bodies and colliders kept in step with their transforms, a
// fixed step, contacts counted per collider pair during the step and dispatched after it.
// The physics library itself stays inside the source file.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D : public EngineSystem {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    // The world's physics, made on first use.
    static PhysicsWorld2D& Of(World& world);

    void FixedStep(float dt) override;
    // Whatever state its components were left in, nothing of the object stays listed.
    void OnObjectDestroyed(GameObject& object) override;

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
    Collider2D* OverlapCircle(Vector2 point, float radius, LayerMask mask);
    Collider2D* OverlapBox(Vector2 point, Vector2 size, float angleDegrees, LayerMask mask);

    Vector2 gravity() const;
    void SetGravity(Vector2 g);

    // Builds what changed since the last step (also done before every query, so a query
    // made right after creating a collider sees it).
    void Flush();

    // Bookkeeping, called by the components.
    void BodyChanged(Rigidbody2D& body);
    void BodyGone(Rigidbody2D& body);
    void ColliderChanged(Collider2D& collider);
    void ColliderGone(Collider2D& collider);

private:
    struct Impl;

    void BuildBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb);
    void BuildCollider(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    void WakeTouching(Collider2D& c);
    void WakeOverlapping(Collider2D& c);
    void SyncTransformsToBodies();
    void SyncBodiesToTransforms();
    void DispatchContacts();
    bool ColliderFrameChanged(Collider2D& c);
    void RefreshLayer(Collider2D& c);
    // Keeps the count of colliders with shapes on each layer: -1 before a collider's shapes
    // or layer change, +1 after.
    void CountShapes(const Collider2D& c, int delta);
    // No shape on any layer of the mask: a query would find nothing, so it need not look.
    bool NothingOn(LayerMask mask) const { return (mask.value & layersWithShapes_) == 0; }
    // Every shape on the mask's layers is static ground: a query need only look at those.
    bool OnlyGroundOn(LayerMask mask) const { return (mask.value & layersWithBodyShapes_) == 0; }
    void AddGround(Collider2D& c);
    void RemoveGround(Collider2D& c);
    void MoveGround(Collider2D& c);

    std::unique_ptr<Impl> impl_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Ref<Rigidbody2D>> dirtyBodies_;
    std::vector<Ref<Collider2D>> dirtyColliders_;
    std::array<int, 32> shapesOnLayer_{};
    std::uint32_t layersWithShapes_ = 0;
    std::array<int, 32> bodyShapesOnLayer_{};  // of them, those on rigid bodies
    std::uint32_t layersWithBodyShapes_ = 0;
    bool dispatching_ = false;
};

}  // namespace engine
