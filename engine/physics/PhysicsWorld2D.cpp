#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

// The layer matrix: bit j of row i set means layers i and j do not collide. It is the run's,
// kept by its world like the gravity, so a new world starts with every layer colliding.
struct LayerMatrix {
    std::array<std::uint32_t, 32> ignore{};
};
std::array<std::uint32_t, 32>& IgnoreMatrix(World& world) { return world.Local<LayerMatrix>().ignore; }
constexpr Vector2 DefaultGravity{0, -9.81f};

// Our handles are the library's own objects under an opaque name.
b2Body* B2(PhysicsBody* b) { return reinterpret_cast<b2Body*>(b); }
PhysicsBody* Handle(b2Body* b) { return reinterpret_cast<PhysicsBody*>(b); }
PhysicsFixture* Handle(b2Fixture* f) { return reinterpret_cast<PhysicsFixture*>(f); }
// Calls `f` on each of a collider's fixtures (see Collider2D::fixtures_), the last made first.
template <typename F>
void EachFixture(PhysicsFixture* first, int count, F&& f) {
    b2Fixture* x = reinterpret_cast<b2Fixture*>(first);
    for (int i = 0; i < count && x; ++i) {
        b2Fixture* next = x->GetNext();
        f(x);
        x = next;
    }
}

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Our contact filter replaces the library's, so a fixture's filter data is free to carry the
// layer of its collider's object: queries and the filter reject a fixture without leaving it.
// Out of range layers are kept as -1, which no mask contains.
int16 LayerBits(int layer) { return static_cast<int16>(layer >= 0 && layer < 32 ? layer : -1); }
int FixtureLayer(const b2Fixture* f) { return f->GetFilterData().groupIndex; }

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// The rotation about z of a transform as seen in the plane (a mirrored object keeps its z angle).
float PlaneAngle(const Transform& t) {
    Vector3 u = t.up();
    return std::atan2(-u.x, u.y);
}

// A pair of colliders, however many shapes each is made of; triggers and solid contacts
// of the same two colliders are told apart (a collider may change from one to the other).
struct PairKey {
    InstanceId a = 0, b = 0;  // a < b
    bool trigger = false;
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const noexcept {
        std::uint64_t h = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.a)) << 32) | static_cast<std::uint32_t>(k.b);
        h = (h ^ (k.trigger ? 0x5bd1e995u : 0u)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

struct ContactPair {
    Ref<Collider2D> a, b;
    InternedString tagA;  // kept for the survivor when one side is destroyed
    InternedString tagB;
    int layerA = 0, layerB = 0;
    int touching = 0;        // shape pairs touching now
    bool reported = false;   // an enter went out, and no exit since
    bool broken = false;     // fell to none as a collider or body was taken away
    bool queued = false;     // listed in `changed`
    Vector2 point, normal;   // of the latest start of touching; normal from a towards b
    Vector2 relativeVelocity;
};

constexpr std::size_t KeptContactEvents = 64;

struct ContactEvent {
    bool begin = true;
    bool trigger = false;
    Ref<Collider2D> a, b;
    InternedString tagA;
    InternedString tagB;
    int layerA = 0, layerB = 0;
    Vector2 point, normal;  // normal from a towards b
    Vector2 relativeVelocity;
};
}  // namespace

// Box2D reports every shape pair; the pairs of colliders are counted here. Enter and exit
// are decided after the step from the counts, so a shape rebuilt while it still overlaps
// (ended and begun again within one step) tells nobody anything.
struct PhysicsWorld2D::Impl : public b2ContactListener, public b2ContactFilter {
    b2World world{ToB2(DefaultGravity)};
    const std::array<std::uint32_t, 32>* ignore = nullptr;  // the world's layer matrix
    std::unordered_map<PairKey, ContactPair, PairKeyHash> pairs;
    std::vector<PairKey> changed;       // pairs whose count moved since the last dispatch
    std::vector<ContactEvent> events;   // one dispatch's worth, kept for its capacity
    int hardEnds = 0;                   // > 0 while a collider or body is taken away
    // The shapes of static ground (colliders with no body above them) a second time, on their
    // own: a query that can only find those looks through them alone, not past every walker.
    b2DynamicTree groundTree;
    std::unordered_map<const Collider2D*, std::vector<int32>> groundProxies;

    Impl() {
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }
    ~Impl() override {
        // Components are gone by now (the world frees its objects first); drop what is left.
        world.SetContactListener(nullptr);
    }

    void BeginContact(b2Contact* contact) override { Touch(contact, true); }
    void EndContact(b2Contact* contact) override { Touch(contact, false); }

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const int la = FixtureLayer(fa), lb = FixtureLayer(fb);
        if (ignore && (((*ignore)[static_cast<std::size_t>(la & 31)] >> (lb & 31)) & 1u)) return false;
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        return !(a && a->ignoreLayers.Contains(lb)) && !(b && b->ignoreLayers.Contains(la));
    }

    void Touch(b2Contact* contact, bool begin) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return;
        bool swapped = a->GetInstanceID() > b->GetInstanceID();
        if (swapped) {
            std::swap(a, b);
            std::swap(fa, fb);
        }
        PairKey key{a->GetInstanceID(), b->GetInstanceID(), fa->IsSensor() || fb->IsSensor()};
        ContactPair* p = nullptr;
        if (begin) {
            p = &pairs[key];
        } else if (auto it = pairs.find(key); it != pairs.end()) {
            p = &it->second;
        } else {
            return;
        }
        p->a = a;
        p->b = b;
        p->tagA = a->gameObject()->tag;
        p->tagB = b->gameObject()->tag;
        p->layerA = a->gameObject()->layer;
        p->layerB = b->gameObject()->layer;
        if (begin) {
            if (p->touching++ == 0 && !key.trigger) {
                b2WorldManifold m;
                contact->GetWorldManifold(&m);
                p->normal = swapped ? -FromB2(m.normal) : FromB2(m.normal);
                p->point = contact->GetManifold()->pointCount > 0 ? FromB2(m.points[0]) : Vector2{};
                p->relativeVelocity = FromB2(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
            }
        } else if (p->touching > 0 && --p->touching == 0 && hardEnds > 0) {
            p->broken = true;
        }
        if (!p->queued) {
            p->queued = true;
            changed.push_back(key);
        }
    }
};

namespace {
// Marks the contacts that end meanwhile as really ended: a collider switched off and on
// again within a frame reports them afresh.
class HardEnds {
public:
    explicit HardEnds(int& n) : n_(n) { ++n_; }
    ~HardEnds() { --n_; }
    HardEnds(const HardEnds&) = delete;
    HardEnds& operator=(const HardEnds&) = delete;

private:
    int& n_;
};
}  // namespace

namespace {
// Every query asks for the world's physics; the last answer is kept until that physics goes.
struct LastPhysics {
    World* world = nullptr;
    PhysicsWorld2D* physics = nullptr;
} g_last;
}  // namespace

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld2D::~PhysicsWorld2D() {
    if (g_last.physics == this) g_last = {};
}

PhysicsWorld2D& PhysicsWorld2D::Of(World& world) {
    if (g_last.world == &world && g_last.physics) return *g_last.physics;
    PhysicsWorld2D* p = world.GetModule<PhysicsWorld2D>();
    if (!p) {
        p = &world.AddModule<PhysicsWorld2D>();
        p->impl_->ignore = &IgnoreMatrix(world);
    }
    g_last = {&world, p};
    return *p;
}

Vector2 PhysicsWorld2D::gravity() const { return FromB2(impl_->world.GetGravity()); }
void PhysicsWorld2D::SetGravity(Vector2 g) { impl_->world.SetGravity(ToB2(g)); }

// ---------------------------------------------------------------- bookkeeping

void PhysicsWorld2D::BodyChanged(Rigidbody2D& body) { dirtyBodies_.push_back(&body); }

void PhysicsWorld2D::BodyGone(Rigidbody2D& body) {
    DestroyBody(body);
    if (body.listed_) bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    body.listed_ = false;
}

void PhysicsWorld2D::OnObjectDestroyed(GameObject& object) {
    for (const auto& component : object.components()) {
        if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get())) {
            if (rb->body_ || rb->listed_) BodyGone(*rb);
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
    HardEnds hard(impl_->hardEnds);
    DestroyFixtures(collider);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    collider.listed_ = false;
}

void PhysicsWorld2D::Flush() {
    if (impl_->world.IsLocked()) return;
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
    rb.body_ = Handle(impl_->world.CreateBody(&def));
    rb.physics_ = this;
    t->hasChanged = false;
    if (!rb.listed_) {
        bodies_.push_back(&rb);
        rb.listed_ = true;
    }
    // Colliders at or under the body move onto it.
    for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>(true)) ColliderChanged(*c);
}

void PhysicsWorld2D::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    HardEnds hard(impl_->hardEnds);
    rb.pendingVelocity_ = FromB2(B2(rb.body_)->GetLinearVelocity());
    // Its colliders lose their fixtures with it; they find a new home at the next flush.
    for (Collider2D* c : colliders_) {
        if (c->body_ == rb.body_) {
            CountShapes(*c, -1);
            c->fixtures_ = nullptr;
            c->fixtureCount_ = 0;
            c->body_ = nullptr;
            ColliderChanged(*c);
        }
    }
    impl_->world.DestroyBody(B2(rb.body_));  // ends its contacts (EndContact is recorded)
    rb.body_ = nullptr;
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
    CountShapes(c, -1);
    RemoveGround(c);
    if (c.body_ && c.fixtures_) {
        // In the order they were made (the run starts at the last), so their contacts end in
        // the order they always did.
        std::vector<b2Fixture*> made;
        made.reserve(c.fixtureCount_);
        EachFixture(c.fixtures_, c.fixtureCount_, [&made](b2Fixture* f) { made.push_back(f); });
        b2Body* body = B2(c.body_);
        for (auto f = made.rbegin(); f != made.rend(); ++f) body->DestroyFixture(*f);  // ends its contacts
        // The body's mass was summed again without these shapes: a body left with none would
        // weigh nothing and stop falling. Its mass is its own, whatever shapes it has.
        for (Transform* t = c.transform(); t; t = t->parent())
            if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->body_ == c.body_) {
                rb->SetMass(rb->mass);
                break;
            }
    }
    c.fixtures_ = nullptr;
    c.fixtureCount_ = 0;
    c.body_ = nullptr;
    if (c.ownStatic_) {
        impl_->world.DestroyBody(B2(c.ownStatic_));
        c.ownStatic_ = nullptr;
    }
}

void PhysicsWorld2D::BuildCollider(Collider2D& c) {
    c.dirty_ = false;
    if (!c.isActiveAndEnabled() || c.IsDestroying()) {
        HardEnds hard(impl_->hardEnds);
        DestroyFixtures(c);
        return;
    }
    WakeTouching(c);
    DestroyFixtures(c);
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
        body = B2(rb->body_);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(ct->position());
        def.angle = PlaneAngle(*ct);
        body = impl_->world.CreateBody(&def);
        c.ownStatic_ = Handle(body);
    }
    c.rigidbody_ = rb;
    c.body_ = Handle(body);
    // The shape's frame in body coordinates, mirroring and scale included.
    Collider2D::ShapeFrame frame;
    b2Vec2 worldCenter = ToB2(ct->TransformPoint(Vector3(c.offset.x, c.offset.y, 0)));
    frame.center = FromB2(body->GetLocalPoint(worldCenter));
    frame.angle = PlaneAngle(*ct) - body->GetAngle();
    Vector3 s = ct->lossyScale();
    frame.scale = {std::fabs(s.x), std::fabs(s.y)};
    c.lastFrame_ = frame;
    c.builtLayer_ = c.gameObject()->layer;
    std::vector<Collider2D::Shape> shapes;
    c.BuildShapes(frame, shapes);
    for (const Collider2D::Shape& shape : shapes) {
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef fd;
        if (shape.circle) {
            circle.m_radius = shape.radius;
            circle.m_p = ToB2(shape.center);
            fd.shape = &circle;
        } else {
            box.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToB2(shape.center), shape.angle);
            fd.shape = &box;
        }
        fd.isSensor = c.isTrigger;
        fd.friction = c.friction;
        fd.restitution = c.bounciness;
        fd.density = 1;
        fd.filter.groupIndex = LayerBits(c.gameObject()->layer);
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixtures_ = Handle(body->CreateFixture(&fd));
        ++c.fixtureCount_;
    }
    CountShapes(c, +1);
    AddGround(c);
    ct->hasChanged = false;
    if (rb) rb->SetMass(rb->mass);  // the body's mass is set, not summed from its shapes
    WakeOverlapping(c);
}

// No pair is looked at while neither body is awake, so a shape made over a sleeping body (a
// hit box switched on over a resting target) would never meet it: wake what lies under it.
void PhysicsWorld2D::WakeOverlapping(Collider2D& c) {
    struct Waker : b2QueryCallback {
        const b2Body* self = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* b = f->GetBody();
            if (b != self && b->GetType() != b2_staticBody) b->SetAwake(true);
            return true;
        }
    };
    Waker waker;
    waker.self = B2(c.body_);
    EachFixture(c.fixtures_, c.fixtureCount_, [&](b2Fixture* fixture) {
        if (fixture->GetBody()->IsEnabled())  // else not in the tree yet
            impl_->world.QueryAABB(&waker, fixture->GetAABB(0));
    });
}

// A rebuilt shape ends its contacts and the next step begins them again; asleep, neither
// body would be looked at, and a contact that still overlaps would seem to end.
void PhysicsWorld2D::WakeTouching(Collider2D& c) {
    if (!c.body_) return;
    for (b2ContactEdge* edge = B2(c.body_)->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        if (ColliderOf(contact->GetFixtureA()) != &c && ColliderOf(contact->GetFixtureB()) != &c) continue;
        contact->GetFixtureA()->GetBody()->SetAwake(true);
        contact->GetFixtureB()->GetBody()->SetAwake(true);
    }
}

// A layer set by code after the shapes were made reaches their filter data before the next step.
void PhysicsWorld2D::RefreshLayer(Collider2D& c) {
    CountShapes(c, -1);
    c.builtLayer_ = c.gameObject()->layer;
    CountShapes(c, +1);
    EachFixture(c.fixtures_, c.fixtureCount_, [&](b2Fixture* f) {
        b2Filter filter = f->GetFilterData();
        filter.groupIndex = LayerBits(c.builtLayer_);
        f->SetFilterData(filter);  // pairs are filtered again at the next step
    });
}

void PhysicsWorld2D::CountShapes(const Collider2D& c, int delta) {
    if (c.fixtureCount_ == 0 || c.builtLayer_ < 0 || c.builtLayer_ >= 32) return;
    const auto layer = static_cast<std::size_t>(c.builtLayer_);
    auto count = [&](std::array<int, 32>& counts, std::uint32_t& layers) {
        counts[layer] += delta;
        if (counts[layer] > 0) {
            layers |= 1u << layer;
        } else {
            layers &= ~(1u << layer);
        }
    };
    count(shapesOnLayer_, layersWithShapes_);
    if (!c.ownStatic_) count(bodyShapesOnLayer_, layersWithBodyShapes_);
}

void PhysicsWorld2D::AddGround(Collider2D& c) {
    if (!c.ownStatic_ || !c.fixtures_) return;
    std::vector<int32>& proxies = impl_->groundProxies[&c];
    // Boxes and circles, the only shapes made here, are one piece each.
    EachFixture(c.fixtures_, c.fixtureCount_,
                [&](b2Fixture* f) { proxies.push_back(impl_->groundTree.CreateProxy(f->GetAABB(0), f)); });
}

void PhysicsWorld2D::RemoveGround(Collider2D& c) {
    auto it = impl_->groundProxies.find(&c);
    if (it == impl_->groundProxies.end()) return;
    for (int32 proxy : it->second) impl_->groundTree.DestroyProxy(proxy);
    impl_->groundProxies.erase(it);
}

void PhysicsWorld2D::MoveGround(Collider2D& c) {
    // The body's fixtures have their new boxes already; the ground's copies follow them.
    RemoveGround(c);
    AddGround(c);
}

bool PhysicsWorld2D::ColliderFrameChanged(Collider2D& c) {
    if (!c.body_) return true;
    Transform* ct = c.transform();
    b2Vec2 worldCenter = ToB2(ct->TransformPoint(Vector3(c.offset.x, c.offset.y, 0)));
    Vector2 center = FromB2(B2(c.body_)->GetLocalPoint(worldCenter));
    float angle = PlaneAngle(*ct) - B2(c.body_)->GetAngle();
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
        if (p != B2(rb->body_)->GetPosition() || a != B2(rb->body_)->GetAngle()) {
            B2(rb->body_)->SetTransform(p, a);
            // Asleep, it would hang where it was put and keep the contacts it had.
            B2(rb->body_)->SetAwake(true);
        }
        // The flag stays up for the colliders below: one on the body's own object must be
        // reshaped too when the object was scaled.
    }
    for (Collider2D* c : colliders_) {
        if (c->gameObject()->layer != c->builtLayer_) RefreshLayer(*c);
        Transform* t = c->transform();
        if (!t->hasChanged) continue;
        if (c->ownStatic_) {
            // Static ground moved by code: move its body.
            B2(c->ownStatic_)->SetTransform(ToB2(t->position()), PlaneAngle(*t));
            MoveGround(*c);
        }
        if (ColliderFrameChanged(*c)) ColliderChanged(*c);
    }
    for (Rigidbody2D* rb : bodies_) rb->transform()->hasChanged = false;
    for (Collider2D* c : colliders_) c->transform()->hasChanged = false;
    Flush();
}

void PhysicsWorld2D::SyncBodiesToTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = B2(rb->body_);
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
    impl_->world.Step(dt, VelocityIterations, PositionIterations);
    SyncBodiesToTransforms();
    DispatchContacts();
}

void PhysicsWorld2D::DispatchContacts() {
    if (dispatching_) return;
    dispatching_ = true;
    Impl& im = *impl_;
    std::vector<ContactEvent>& events = im.events;
    events.clear();
    auto push = [&events](const ContactPair& p, bool trigger, bool begin) {
        ContactEvent& e = events.emplace_back();
        e.begin = begin;
        e.trigger = trigger;
        e.a = p.a;
        e.b = p.b;
        e.tagA = p.tagA;
        e.tagB = p.tagB;
        e.layerA = p.layerA;
        e.layerB = p.layerB;
        if (begin) {
            e.point = p.point;
            e.normal = p.normal;
            e.relativeVelocity = p.relativeVelocity;
        }
    };
    for (const PairKey& key : im.changed) {
        auto it = im.pairs.find(key);
        if (it == im.pairs.end()) continue;
        ContactPair& p = it->second;
        p.queued = false;
        bool touching = p.touching > 0;
        if (p.reported && (!touching || p.broken)) {
            push(p, key.trigger, false);
            p.reported = false;
        }
        if (touching && !p.reported) {
            push(p, key.trigger, true);
            p.reported = true;
        }
        p.broken = false;
        if (!touching) im.pairs.erase(it);
    }
    im.changed.clear();
    // Contacts that change while listeners run (one disabling a collider) go out after the next step.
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
    // A burst (every body of a floor landing in its first step) would otherwise hold its
    // buffer for the rest of the run.
    if (events.capacity() > KeptContactEvents) std::vector<ContactEvent>().swap(events);
    dispatching_ = false;
}

// ---------------------------------------------------------------- queries

namespace {
// The proxies of the broad phase hold the library's proxy records; those of the ground tree
// hold the fixture itself (every shape made here has one child).
struct BroadPhaseProxies {
    const b2BroadPhase& broadPhase;
    std::pair<b2Fixture*, int32> operator()(int32 proxyId) const {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        return {proxy->fixture, proxy->childIndex};
    }
};
struct GroundProxies {
    const b2DynamicTree& tree;
    std::pair<b2Fixture*, int32> operator()(int32 proxyId) const {
        return {static_cast<b2Fixture*>(tree.GetUserData(proxyId)), 0};
    }
};

// One pass down a tree (the broad phase or the ground's): a shape the ray starts in is hit at
// once (Box2D's own rays pass over it, and a probe pressed against a wall starts inside it),
// else the nearest one the segment crosses. A shape holding the origin is always visited, however the ray was
// shortened by nearer hits, since the origin stays on the segment.
template <typename Proxies>
class RayQuery {
public:
    RayQuery(Proxies p, LayerMask m) : proxies(p), mask(m) {}
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto [f, childIndex] = proxies(proxyId);
        if (!mask.Contains(FixtureLayer(f))) return input.maxFraction;  // skip it, go on
        // A ray that starts inside a shape never crosses its outline, so the cheaper crossing
        // test goes first and the inside test runs only when it misses.
        b2RayCastOutput out;
        if (f->RayCast(&out, input, childIndex)) {
            hit = f;
            normal = out.normal;
            fraction = out.fraction;
            return fraction;  // look only for nearer ones from now on
        }
        if (f->TestPoint(input.p1)) {
            hit = f;
            inside = true;
            return 0;  // nothing is nearer
        }
        return input.maxFraction;
    }
    Proxies proxies;
    LayerMask mask;
    b2Fixture* hit = nullptr;
    bool inside = false;
    b2Vec2 normal{0, 0};
    float fraction = 0;
};

class FirstOverlap : public b2QueryCallback {
public:
    FirstOverlap(LayerMask m, const b2Shape& s, const b2Transform& x) : mask(m), shape(s), xf(x) {}
    bool ReportFixture(b2Fixture* f) override {
        if (!mask.Contains(FixtureLayer(f))) return true;
        Collider2D* c = ColliderOf(f);
        if (!c) return true;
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

// Walks the ground tree for an overlap query, as the world walks its broad phase.
struct GroundOverlap {
    const b2DynamicTree& tree;
    FirstOverlap& query;
    bool QueryCallback(int32 proxyId) { return query.ReportFixture(static_cast<b2Fixture*>(tree.GetUserData(proxyId))); }
};

// Through the ground tree when one is given (the mask can find nothing else), else the world's.
Collider2D* Overlap(b2World& world, const b2DynamicTree* ground, const b2Shape& shape, const b2Transform& xf,
                    LayerMask mask) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    FirstOverlap q(mask, shape, xf);
    if (ground) {
        GroundOverlap g{*ground, q};
        ground->Query(&g, box);
    } else {
        world.QueryAABB(&q, box);
    }
    return q.hit;
}
}  // namespace

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    Flush();
    RaycastHit2D out;
    if (NothingOn(mask)) return out;
    Vector2 d = direction.Normalized();
    if (distance <= 0 || d.SqrMagnitude() == 0) return out;
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + d * distance);
    input.maxFraction = 1;
    b2Fixture* hit = nullptr;
    bool inside = false;
    b2Vec2 normal{0, 0};
    float fraction = 0;
    auto cast = [&](auto proxies, const auto& tree) {
        RayQuery q(proxies, mask);
        tree.RayCast(&q, input);
        hit = q.hit;
        inside = q.inside;
        normal = q.normal;
        fraction = q.fraction;
    };
    if (OnlyGroundOn(mask)) {
        cast(GroundProxies{impl_->groundTree}, impl_->groundTree);
    } else {
        const b2BroadPhase& broadPhase = impl_->world.GetContactManager().m_broadPhase;
        cast(BroadPhaseProxies{broadPhase}, broadPhase);
    }
    if (!hit || !ColliderOf(hit)) return out;
    out.collider = ColliderOf(hit);
    if (inside) {
        out.point = origin;
        out.normal = -d;
        return out;
    }
    out.point = FromB2((1.0f - fraction) * input.p1 + fraction * input.p2);
    out.normal = FromB2(normal);
    out.fraction = fraction;
    out.distance = fraction * distance;
    return out;
}

Collider2D* PhysicsWorld2D::OverlapCircle(Vector2 point, float radius, LayerMask mask) {
    Flush();
    if (NothingOn(mask)) return nullptr;
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 1e-4f);
    b2Transform xf;
    xf.Set(ToB2(point), 0);
    return Overlap(impl_->world, OnlyGroundOn(mask) ? &impl_->groundTree : nullptr, circle, xf, mask);
}

Collider2D* PhysicsWorld2D::OverlapBox(Vector2 point, Vector2 size, float angleDegrees, LayerMask mask) {
    Flush();
    if (NothingOn(mask)) return nullptr;
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x * 0.5f, 1e-4f), std::max(size.y * 0.5f, 1e-4f));
    b2Transform xf;
    xf.Set(ToB2(point), angleDegrees * Mathf::Deg2Rad);
    return Overlap(impl_->world, OnlyGroundOn(mask) ? &impl_->groundTree : nullptr, box, xf, mask);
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
    return w ? PhysicsWorld2D::Of(*w).gravity() : DefaultGravity;
}
void Physics2D::SetGravity(Vector2 g) {
    if (World* w = World::CurrentOrNull()) PhysicsWorld2D::Of(*w).SetGravity(g);
}
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    World* world = World::CurrentOrNull();
    if (!world || a < 0 || a >= 32 || b < 0 || b >= 32) return;
    auto& m = IgnoreMatrix(*world);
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
    World* world = World::CurrentOrNull();
    if (!world || a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (IgnoreMatrix(*world)[static_cast<std::size_t>(a)] >> b) & 1u;
}

}  // namespace engine
