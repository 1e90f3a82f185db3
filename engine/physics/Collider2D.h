#pragma once
// Colliders: a shape on the object (offset, size), solid or a trigger, on the object's layer.
// A collider joins the nearest enabled rigid body above it (its own object included) or,
// without one, is static ground.
#include <cstdint>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;
// The physics library's bodies and shapes, known only to the physics sources.
struct PhysicsBody;
struct PhysicsFixture;

class Collider2D : public Component {
public:
    template <typename T>
    static void DescribeBase(ClassBuilder<T>& b) {
        b.Field("isTrigger", &Collider2D::isTrigger)
            .Field("offset", &Collider2D::offset)
            .Field("friction", &Collider2D::friction)
            .Field("bounciness", &Collider2D::bounciness)
            .Field("ignoreLayers", &Collider2D::ignoreLayers);
    }

    bool isTrigger = false;
    Vector2 offset{};
    float friction = 0.4f;
    float bounciness = 0;
    // Layers this collider never meets, whatever the layer matrix says: a hit box that only
    // looks for the hero need not keep a contact with the floor under it every step. Read
    // when the collider's shapes are made.
    LayerMask ignoreLayers;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Rigidbody2D* attachedRigidbody() const;
    void SetIsTrigger(bool trigger);
    void SetOffset(Vector2 o);
    // The world-space box around the collider as last built (zero size when not built).
    Vector2 boundsCenter() const;
    Vector2 boundsSize() const;

protected:
    // Fills the shapes in the body's frame: `toBody` maps a point of the collider's own
    // frame (with the offset applied by the caller) to body coordinates; `scale` is the
    // object's absolute scale.
    struct ShapeFrame {
        Vector2 center;       // the shape centre in body coordinates
        float angle = 0;      // radians, relative to the body
        Vector2 scale{1, 1};
    };
    // One piece of the outline in body coordinates; the physics world makes the library's
    // shapes from these.
    struct Shape {
        bool circle = false;
        Vector2 center;
        Vector2 halfSize;  // a box's half extents
        float angle = 0;   // a box's rotation, radians
        float radius = 0;  // a circle's
    };
    static Shape Box(float halfWidth, float halfHeight, Vector2 center, float angle);
    static Shape Circle(float radius, Vector2 center);
    virtual void BuildShapes(const ShapeFrame& frame, std::vector<Shape>& shapes) const = 0;
    void MarkDirty();

private:
    friend class PhysicsWorld2D;
    PhysicsWorld2D* physics_ = nullptr;
    // The collider's shapes are the run of `fixtureCount_` fixtures of its body starting here:
    // the body puts each new one first in its list, and a collider makes all of its own at once.
    PhysicsFixture* fixtures_ = nullptr;
    PhysicsBody* body_ = nullptr;        // the body the fixtures are on
    PhysicsBody* ownStatic_ = nullptr;   // a static body of our own when no rigid body holds us
    Ref<Rigidbody2D> rigidbody_;
    ShapeFrame lastFrame_;
    int builtLayer_ = -1;  // the object's layer when the shapes were made
    std::uint16_t fixtureCount_ = 0;
    bool dirty_ = true;
    bool listed_ = false;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(ClassBuilder<BoxCollider2D>& b);
    Vector2 size{1, 1};
    void SetSize(Vector2 s);

protected:
    void BuildShapes(const ShapeFrame& f, std::vector<Shape>& shapes) const override;
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(ClassBuilder<CircleCollider2D>& b);
    float radius = 0.5f;
    void SetRadius(float r);

protected:
    void BuildShapes(const ShapeFrame& f, std::vector<Shape>& shapes) const override;
};

// A vertical capsule: `size` is its width and full height; the ends are half circles.
class CapsuleCollider2D : public Collider2D {
public:
    static void Describe(ClassBuilder<CapsuleCollider2D>& b);
    Vector2 size{0.5f, 1};
    void SetSize(Vector2 s);

protected:
    void BuildShapes(const ShapeFrame& f, std::vector<Shape>& shapes) const override;
};

}  // namespace engine
