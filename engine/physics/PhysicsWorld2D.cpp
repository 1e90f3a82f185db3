#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

// The layer matrix: bit j of row i set means layers i and j do not collide.
std::array<std::uint32_t, 32>& IgnoreMatrix() {
    static std::array<std::uint32_t, 32> m{};
    return m;
}
Vector2 g_gravity{0, -9.81f};

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// The rotation about z of a transform as seen in the plane (a mirrored object keeps its z angle).
float PlaneAngle(const Transform& t) {
    Vector3 u = t.up();
    return std::atan2(-u.x, u.y);
}
}  // namespace

struct PhysicsWorld2D::ContactEvent {
    bool begin = true;
    bool trigger = false;
    Ref<Collider2D> a, b;
    std::string tagA, tagB;
    int layerA = 0, layerB = 0;
    Vector2 point, normal;  // normal from a towards b
    Vector2 relativeVelocity;
};

class PhysicsWorld2D::Listener : public b2ContactListener, public b2ContactFilter {
public:
    explicit Listener(std::vector<ContactEvent>& events) : events_(events) {}

    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return true;
        int la = a->gameObject()->layer, lb = b->gameObject()->layer;
        return !((IgnoreMatrix()[static_cast<std::size_t>(la & 31)] >> (lb & 31)) & 1u);
    }

private:
    void Record(b2Contact* contact, bool begin) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return;
        ContactEvent e;
        e.begin = begin;
        e.trigger = fa->IsSensor() || fb->IsSensor();
        e.a = a;
        e.b = b;
        e.tagA = a->gameObject()->tag;
        e.tagB = b->gameObject()->tag;
        e.layerA = a->gameObject()->layer;
        e.layerB = b->gameObject()->layer;
        if (begin && !e.trigger) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            e.normal = FromB2(m.normal);
            if (contact->GetManifold()->pointCount > 0) e.point = FromB2(m.points[0]);
            e.relativeVelocity = FromB2(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
        }
        events_.push_back(std::move(e));
    }
    std::vector<ContactEvent>& events_;
};

PhysicsWorld2D::PhysicsWorld2D()
    : world_(std::make_unique<b2World>(ToB2(g_gravity))), listener_(std::make_unique<Listener>(events_)) {
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(listener_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components are gone by now (the world frees its objects first); drop what is left.
    world_->SetContactListener(nullptr);
}

PhysicsWorld2D& PhysicsWorld2D::Of(World& world) {
    if (auto* p = world.GetModule<PhysicsWorld2D>()) return *p;
    return world.AddModule<PhysicsWorld2D>();
}

Vector2 PhysicsWorld2D::gravity() const { return FromB2(world_->GetGravity()); }
void PhysicsWorld2D::SetGravity(Vector2 g) { world_->SetGravity(ToB2(g)); }

// ---------------------------------------------------------------- bookkeeping

void PhysicsWorld2D::BodyChanged(Rigidbody2D& body) { dirtyBodies_.push_back(&body); }

void PhysicsWorld2D::BodyGone(Rigidbody2D& body) {
    DestroyBody(body);
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
}

void PhysicsWorld2D::OnObjectDestroyed(GameObject& object) {
    for (const auto& component : object.components()) {
        if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get())) {
            if (rb->body_ || std::find(bodies_.begin(), bodies_.end(), rb) != bodies_.end()) BodyGone(*rb);
        } else if (auto* c = dynamic_cast<Collider2D*>(component.get())) {
            if (c->listed_ || c->body_ || c->ownStatic_) ColliderGone(*c);
        }
    }
}

void PhysicsWorld2D::ColliderChanged(Collider2D& collider) {
    if (collider.dirty_ && collider.listed_) return;
    collider.dirty_ = true;
    dirtyColliders_.push_back(&collider);
}

void PhysicsWorld2D::ColliderGone(Collider2D& collider) {
    DestroyFixtures(collider);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    collider.listed_ = false;
}

void PhysicsWorld2D::Flush() {
    if (world_->IsLocked()) return;
    while (!dirtyBodies_.empty() || !dirtyColliders_.empty()) {
        std::vector<Ref<Rigidbody2D>> bodies = std::move(dirtyBodies_);
        dirtyBodies_.clear();
        for (const auto& ref : bodies) {
            Rigidbody2D* rb = ref.Get();
            if (!rb) continue;
            bool wanted = rb->isActiveAndEnabled() && !rb->IsDestroying();
            if (wanted && !rb->body_) BuildBody(*rb);
            if (!wanted && rb->body_) DestroyBody(*rb);
        }
        std::vector<Ref<Collider2D>> colliders = std::move(dirtyColliders_);
        dirtyColliders_.clear();
        for (const auto& ref : colliders) {
            if (Collider2D* c = ref.Get()) BuildCollider(*c);
        }
    }
}

void PhysicsWorld2D::BuildBody(Rigidbody2D& rb) {
    b2BodyDef def;
    static const b2BodyType types[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    def.type = types[static_cast<int>(rb.bodyType)];
    Transform* t = rb.transform();
    def.position = ToB2(t->position());
    def.angle = PlaneAngle(*t);
    def.fixedRotation = rb.freezeRotation;
    def.gravityScale = rb.gravityScale;
    def.linearDamping = rb.linearDrag;
    def.linearVelocity = ToB2(rb.pendingVelocity_);
    def.bullet = false;
    rb.body_ = world_->CreateBody(&def);
    rb.physics_ = this;
    t->hasChanged = false;
    if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end()) bodies_.push_back(&rb);
    // Colliders at or under the body move onto it.
    for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>(true)) ColliderChanged(*c);
}

void PhysicsWorld2D::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    rb.pendingVelocity_ = FromB2(rb.body_->GetLinearVelocity());
    // Its colliders lose their fixtures with it; they find a new home at the next flush.
    for (Collider2D* c : colliders_) {
        if (c->body_ == rb.body_) {
            c->fixtures_.clear();
            c->body_ = nullptr;
            ColliderChanged(*c);
        }
    }
    world_->DestroyBody(rb.body_);  // ends its contacts (EndContact is recorded)
    rb.body_ = nullptr;
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
    if (c.body_) {
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);  // ends its contacts
    }
    c.fixtures_.clear();
    c.body_ = nullptr;
    if (c.ownStatic_) {
        world_->DestroyBody(c.ownStatic_);
        c.ownStatic_ = nullptr;
    }
}

void PhysicsWorld2D::BuildCollider(Collider2D& c) {
    c.dirty_ = false;
    DestroyFixtures(c);
    if (!c.isActiveAndEnabled() || c.IsDestroying()) return;
    c.physics_ = this;
    if (!c.listed_) {
        colliders_.push_back(&c);
        c.listed_ = true;
    }
    Rigidbody2D* rb = nullptr;
    for (Transform* t = c.transform(); t && !rb; t = t->parent()) {
        auto* candidate = t->gameObject()->GetComponent<Rigidbody2D>();
        if (candidate && candidate->isActiveAndEnabled() && candidate->body_) rb = candidate;
    }
    Transform* ct = c.transform();
    b2Body* body = nullptr;
    if (rb) {
        body = rb->body_;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(ct->position());
        def.angle = PlaneAngle(*ct);
        c.ownStatic_ = world_->CreateBody(&def);
        body = c.ownStatic_;
    }
    c.rigidbody_ = rb;
    c.body_ = body;
    // The shape's frame in body coordinates, mirroring and scale included.
    Collider2D::ShapeFrame frame;
    b2Vec2 worldCenter = ToB2(ct->TransformPoint(Vector3(c.offset.x, c.offset.y, 0)));
    frame.center = FromB2(body->GetLocalPoint(worldCenter));
    frame.angle = PlaneAngle(*ct) - body->GetAngle();
    Vector3 s = ct->lossyScale();
    frame.scale = {std::fabs(s.x), std::fabs(s.y)};
    c.lastFrame_ = frame;
    std::vector<std::unique_ptr<b2Shape>> shapes;
    c.BuildShapes(frame, shapes);
    for (const auto& shape : shapes) {
        b2FixtureDef fd;
        fd.shape = shape.get();
        fd.isSensor = c.isTrigger;
        fd.friction = c.friction;
        fd.restitution = c.bounciness;
        fd.density = 1;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixtures_.push_back(body->CreateFixture(&fd));
    }
    ct->hasChanged = false;
    if (rb) rb->SetMass(rb->mass);  // the body's mass is set, not summed from its shapes
}

bool PhysicsWorld2D::ColliderFrameChanged(Collider2D& c) {
    if (!c.body_) return true;
    Transform* ct = c.transform();
    b2Vec2 worldCenter = ToB2(ct->TransformPoint(Vector3(c.offset.x, c.offset.y, 0)));
    Vector2 center = FromB2(c.body_->GetLocalPoint(worldCenter));
    float angle = PlaneAngle(*ct) - c.body_->GetAngle();
    Vector3 s = ct->lossyScale();
    const auto& f = c.lastFrame_;
    constexpr float eps = 1e-4f;
    return std::fabs(center.x - f.center.x) > eps || std::fabs(center.y - f.center.y) > eps ||
           std::fabs(angle - f.angle) > eps || std::fabs(std::fabs(s.x) - f.scale.x) > eps ||
           std::fabs(std::fabs(s.y) - f.scale.y) > eps;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld2D::SyncTransformsToBodies() {
    for (Rigidbody2D* rb : bodies_) {
        Transform* t = rb->transform();
        if (!rb->body_ || !t->hasChanged) continue;
        b2Vec2 p = ToB2(t->position());
        float a = PlaneAngle(*t);
        if (p != rb->body_->GetPosition() || a != rb->body_->GetAngle()) rb->body_->SetTransform(p, a);
        t->hasChanged = false;
    }
    for (Collider2D* c : colliders_) {
        Transform* t = c->transform();
        if (!t->hasChanged) continue;
        if (c->ownStatic_) {
            // Static ground moved by code: move its body.
            c->ownStatic_->SetTransform(ToB2(t->position()), PlaneAngle(*t));
        }
        if (ColliderFrameChanged(*c)) ColliderChanged(*c);
        t->hasChanged = false;
    }
    Flush();
}

void PhysicsWorld2D::SyncBodiesToTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        Transform* t = rb->transform();
        Vector3 old = t->position();
        b2Vec2 p = b->GetPosition();
        t->SetPositionFromPhysics(Vector3(p.x, p.y, old.z));
        if (!b->IsFixedRotation()) t->SetPlaneAngleFromPhysics(b->GetAngle() * Mathf::Rad2Deg);
    }
}

void PhysicsWorld2D::FixedStep(float dt) {
    SyncTransformsToBodies();
    world_->Step(dt, VelocityIterations, PositionIterations);
    SyncBodiesToTransforms();
    DispatchContacts();
}

void PhysicsWorld2D::DispatchContacts() {
    if (dispatching_) return;
    dispatching_ = true;
    // Events recorded while dispatching (a listener disabling a collider) wait for the next step.
    std::vector<ContactEvent> events = std::move(events_);
    events_.clear();
    for (const ContactEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = (side == 0 ? e.a : e.b).Get();
            Collider2D* other = (side == 0 ? e.b : e.a).Get();
            if (!self || self->IsDestroying() || self->gameObject()->IsDestroying()) continue;
            Contact2D c;
            c.collider = self;
            c.otherCollider = other;
            c.other = other ? other->gameObject() : nullptr;
            c.otherRigidbody = other ? other->attachedRigidbody() : nullptr;
            c.otherTag = side == 0 ? e.tagB : e.tagA;
            c.otherLayer = side == 0 ? e.layerB : e.layerA;
            c.point = e.point;
            c.normal = side == 0 ? e.normal : -e.normal;
            c.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
            GameObject* targets[2] = {self->gameObject(), nullptr};
            if (Rigidbody2D* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject())
                targets[1] = rb->gameObject();
            for (GameObject* target : targets) {
                if (!target || !target->activeInHierarchy()) continue;
                for (ICollisionListener* l : target->GetComponents<ICollisionListener>()) {
                    if (e.trigger) {
                        e.begin ? l->OnTriggerEnter2D(c) : l->OnTriggerExit2D(c);
                    } else {
                        e.begin ? l->OnCollisionEnter2D(c) : l->OnCollisionExit2D(c);
                    }
                }
            }
        }
    }
    dispatching_ = false;
}

// ---------------------------------------------------------------- queries

namespace {
class ClosestRay : public b2RayCastCallback {
public:
    explicit ClosestRay(LayerMask m) : mask(m) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(f);
        if (!c || !mask.Contains(c->gameObject()->layer)) return -1;  // skip it, go on
        hit = c;
        this->point = point;
        this->normal = normal;
        this->fraction = fraction;
        return fraction;  // look only for nearer ones from now on
    }
    LayerMask mask;
    Collider2D* hit = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 0;
};

class FirstOverlap : public b2QueryCallback {
public:
    FirstOverlap(LayerMask m, const b2Shape& s, const b2Transform& x) : mask(m), shape(s), xf(x) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        if (!c || !mask.Contains(c->gameObject()->layer)) return true;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(&shape, 0, f->GetShape(), child, xf, f->GetBody()->GetTransform())) {
                hit = c;
                return false;  // the first one will do
            }
        }
        return true;
    }
    LayerMask mask;
    const b2Shape& shape;
    b2Transform xf;
    Collider2D* hit = nullptr;
};

Collider2D* Overlap(b2World& world, const b2Shape& shape, const b2Transform& xf, LayerMask mask) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    FirstOverlap q(mask, shape, xf);
    world.QueryAABB(&q, box);
    return q.hit;
}
}  // namespace

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    Flush();
    RaycastHit2D out;
    Vector2 d = direction.Normalized();
    if (distance <= 0 || d.SqrMagnitude() == 0) return out;
    ClosestRay cb(mask);
    world_->RayCast(&cb, ToB2(origin), ToB2(origin + d * distance));
    if (!cb.hit) return out;
    out.collider = cb.hit;
    out.point = FromB2(cb.point);
    out.normal = FromB2(cb.normal);
    out.fraction = cb.fraction;
    out.distance = cb.fraction * distance;
    return out;
}

Collider2D* PhysicsWorld2D::OverlapCircle(Vector2 point, float radius, LayerMask mask) {
    Flush();
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 1e-4f);
    b2Transform xf;
    xf.Set(ToB2(point), 0);
    return Overlap(*world_, circle, xf, mask);
}

Collider2D* PhysicsWorld2D::OverlapBox(Vector2 point, Vector2 size, float angleDegrees, LayerMask mask) {
    Flush();
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x * 0.5f, 1e-4f), std::max(size.y * 0.5f, 1e-4f));
    b2Transform xf;
    xf.Set(ToB2(point), angleDegrees * Mathf::Deg2Rad);
    return Overlap(*world_, box, xf, mask);
}

// ---------------------------------------------------------------- the static facade

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    return PhysicsWorld2D::Of(World::Current()).Raycast(origin, direction, distance, mask);
}
Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, LayerMask mask) {
    return PhysicsWorld2D::Of(World::Current()).OverlapCircle(point, radius, mask);
}
Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angleDegrees, LayerMask mask) {
    return PhysicsWorld2D::Of(World::Current()).OverlapBox(point, size, angleDegrees, mask);
}
Vector2 Physics2D::gravity() {
    World* w = World::CurrentOrNull();
    return w ? PhysicsWorld2D::Of(*w).gravity() : g_gravity;
}
void Physics2D::SetGravity(Vector2 g) {
    g_gravity = g;
    if (World* w = World::CurrentOrNull()) PhysicsWorld2D::Of(*w).SetGravity(g);
}
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    auto& m = IgnoreMatrix();
    auto set = [&](int i, int j) {
        if (ignore) {
            m[static_cast<std::size_t>(i)] |= 1u << j;
        } else {
            m[static_cast<std::size_t>(i)] &= ~(1u << j);
        }
    };
    set(a, b);
    set(b, a);
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (IgnoreMatrix()[static_cast<std::size_t>(a)] >> b) & 1u;
}

}  // namespace engine
