/*
 * Keeps a collider's settings in step with the shapes the physics world holds for it. Changes made
 * through the setters, and switching on, only mark the collider; the world rebuilds marked ones at
 * its next flush, calling BuildShapes for the pieces in body coordinates. Awake fetches the world
 * that the other callbacks report to. The bounds are read from the fixtures of the last build, so
 * they lag behind a change not yet flushed.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
const b2Fixture* B2(const PhysicsFixture* f) { return reinterpret_cast<const b2Fixture*>(f); }
}  // namespace

void Collider2D::Awake() { physics_ = &PhysicsWorld2D::Of(world()); }
void Collider2D::OnEnable() { MarkDirty(); }
void Collider2D::OnDisable() {
    // Its contacts end now; enabled again later, it reports them afresh.
    if (IsDestroying() || gameObject()->IsDestroying()) {
        // On the way out the shapes and the world's list entry go at once, with no rebuild queued.
        physics_->ColliderGone(*this);
    } else {
        // The flush finds the collider inactive and removes its shapes, so it has to come after
        // the mark.
        MarkDirty();
        physics_->Flush();
    }
}
void Collider2D::OnDestroy() {
    if (physics_) physics_->ColliderGone(*this);
}

// Before Awake there is no world to tell; the first build reads the fields as they are then.
void Collider2D::MarkDirty() {
    if (physics_) physics_->ColliderChanged(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return rigidbody_.Get(); }

// Setters called every frame with the same value (an animation) must not rebuild the shapes.
void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    MarkDirty();
}

void Collider2D::SetOffset(Vector2 o) {
    if (offset == o) return;
    offset = o;
    MarkDirty();
}

namespace {
// Needs a non-null first fixture; the count stops the walk before another collider's fixtures on
// the same body.
b2AABB BoundsOf(const PhysicsFixture* first, int count) {
    const b2Fixture* f = B2(first);
    b2AABB box = f->GetAABB(0);
    for (int i = 1; i < count && (f = f->GetNext()); ++i) box.Combine(f->GetAABB(0));
    return box;
}
}  // namespace

Vector2 Collider2D::boundsCenter() const {
    // Not built: the object's position, without the offset.
    if (!fixtures_) return transform()->position();
    b2Vec2 c = BoundsOf(fixtures_, fixtureCount_).GetCenter();
    return {c.x, c.y};
}

Vector2 Collider2D::boundsSize() const {
    if (!fixtures_) return {};
    b2Vec2 e = BoundsOf(fixtures_, fixtureCount_).GetExtents();
    return {e.x * 2, e.y * 2};
}

// ---------------------------------------------------------------- shapes

Collider2D::Shape Collider2D::Box(float hx, float hy, Vector2 center, float angle) {
    Shape box;
    box.center = center;
    // The floor keeps an object scaled to zero from giving Box2D a flat polygon.
    box.halfSize = {std::max(hx, 0.005f), std::max(hy, 0.005f)};
    box.angle = angle;
    return box;
}
Collider2D::Shape Collider2D::Circle(float r, Vector2 center) {
    Shape c;
    c.circle = true;
    c.center = center;
    c.radius = std::max(r, 0.005f);
    return c;
}

void BoxCollider2D::Describe(ClassBuilder<BoxCollider2D>& b) {
    DescribeBase(b);
    b.Field("size", &BoxCollider2D::size).Positive();
}
void BoxCollider2D::SetSize(Vector2 s) {
    if (size == s) return;
    size = s;
    MarkDirty();
}
void BoxCollider2D::BuildShapes(const ShapeFrame& f, std::vector<Shape>& shapes) const {
    shapes.push_back(Box(size.x * f.scale.x * 0.5f, size.y * f.scale.y * 0.5f, f.center, f.angle));
}

void CircleCollider2D::Describe(ClassBuilder<CircleCollider2D>& b) {
    DescribeBase(b);
    b.Field("radius", &CircleCollider2D::radius).Positive();
}
void CircleCollider2D::SetRadius(float r) {
    if (radius == r) return;
    radius = r;
    MarkDirty();
}
void CircleCollider2D::BuildShapes(const ShapeFrame& f, std::vector<Shape>& shapes) const {
    // A circle can't become an ellipse, so the larger scale wins: radius 0.5 at scale (2, 1) gives
    // 1.
    shapes.push_back(Circle(radius * std::max(f.scale.x, f.scale.y), f.center));
}

void CapsuleCollider2D::Describe(ClassBuilder<CapsuleCollider2D>& b) {
    DescribeBase(b);
    b.Field("size", &CapsuleCollider2D::size).Positive();
}
void CapsuleCollider2D::SetSize(Vector2 s) {
    if (size == s) return;
    size = s;
    MarkDirty();
}
void CapsuleCollider2D::BuildShapes(const ShapeFrame& f, std::vector<Shape>& shapes) const {
    float w = size.x * f.scale.x;
    float h = size.y * f.scale.y;
    float r = w * 0.5f;
    if (h <= w) {
        shapes.push_back(Circle(std::max(r, h * 0.5f), f.center));
        return;
    }
    // A box between two half circles, along the collider's own up axis.
    float half = (h - w) * 0.5f;
    Vector2 up{-std::sin(f.angle), std::cos(f.angle)};
    shapes.push_back(Box(r, half, f.center, f.angle));
    shapes.push_back(Circle(r, f.center + up * half));
    shapes.push_back(Circle(r, f.center - up * half));
}

}  // namespace engine
