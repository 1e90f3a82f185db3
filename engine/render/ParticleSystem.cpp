/*
 * Keeps a capped pool of short-lived particles in world space, launches them around the object's
 * position and moves them on each physics step. Simulate emits first, then ages and accelerates
 * the particles, and moves them last, casting rays where a collider may be near. Hits gather in
 * events_, and Report tells the listeners only after the moving loop has ended, because a listener
 * may change the pool. The next Simulate empties events_ before it gathers new hits.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/RenderList.h"

namespace engine {

// Lists the settings only; live particles, the playing flag and the emission debt are run-time
// state and stay out.
void ParticleSystem::Describe(ClassBuilder<ParticleSystem>& b) {
    b.Field("sprite", &ParticleSystem::sprite)
        .Field("sortingLayerName", &ParticleSystem::sortingLayerName)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("looping", &ParticleSystem::looping)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeedMin", &ParticleSystem::startSpeedMin)
        .Field("startSpeedMax", &ParticleSystem::startSpeedMax)
        .Field("angle", &ParticleSystem::angle)
        .Field("spread", &ParticleSystem::spread)
        .Field("shapeSize", &ParticleSystem::shapeSize)
        .Field("gravityScale", &ParticleSystem::gravityScale)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("collides", &ParticleSystem::collides)
        .Field("collisionMask", &ParticleSystem::collisionMask)
        .Field("killOnCollision", &ParticleSystem::killOnCollision);
}

void ParticleSystem::Reserve() {
    // Made once at full size: emitting and dying never allocate.
    std::size_t cap = static_cast<std::size_t>(std::max(0, maxParticles));
    if (particles_.capacity() < cap) particles_.reserve(cap);
    // A particle adds at most one event per step, so the particle cap is enough here too.
    if (events_.capacity() < cap) events_.reserve(cap);
}

void ParticleSystem::Awake() {
    Reserve();
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { RenderList::Of(world()).Add(this); }
void ParticleSystem::OnDisable() {
    // Find, not Of: leaving must not create a list for a world that has none.
    if (RenderList* list = RenderList::Find(world())) list->Remove(this);
}

void ParticleSystem::Play() {
    playing_ = true;
    // Drops the fraction of a particle left over from an earlier play. Live particles stay.
    emitDebt_ = 0;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

// Leaves playing_ alone, so a looping system goes on emitting after it.
void ParticleSystem::Clear() {
    particles_.clear();
    events_.clear();
}

// Works whether or not the system is playing. Reserves again because maxParticles may have grown
// since Awake.
void ParticleSystem::Emit(int count) {
    Reserve();
    Vector3 origin = transform()->position();
    // What exceeds the cap is dropped, not queued: with a cap of 1000 and 990 alive, Emit(30) adds
    // 10. A negative cap counts as 0 instead of turning into a huge unsigned number.
    for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(std::max(0, maxParticles)); ++i) {
        // Half the spread to either side: angle 90 with spread 60 gives 60 to 120 degrees.
        float a = (angle + Random::CosmeticRange(-spread * 0.5f, spread * 0.5f)) * Mathf::Deg2Rad;
        float speed = Random::CosmeticRange(startSpeedMin, startSpeedMax);
        Vector2 at{origin.x, origin.y};
        if (shapeSize.x > 0 || shapeSize.y > 0) {  // a point emitter draws no more than it did
            at.x += Random::CosmeticRange(-shapeSize.x * 0.5f, shapeSize.x * 0.5f);
            at.y += Random::CosmeticRange(-shapeSize.y * 0.5f, shapeSize.y * 0.5f);
        }
        particles_.push_back({at, {std::cos(a) * speed, std::sin(a) * speed}, 0, startLifetime});
    }
}

void ParticleSystem::FixedUpdate() { Simulate(Time::fixedDeltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (playing_ && looping && emissionRate > 0) {
        // Carries fractions between steps. At 20 per second and a step of 0.02 the debt grows by
        // 0.4: 0.4, 0.8, 1.2, and the third step emits one and keeps 0.2.
        emitDebt_ += emissionRate * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    events_.clear();
    Vector2 g = Physics2D::gravity() * gravityScale;
    // First the flight and the ends of life, and how far any particle goes this step.
    float longest = 0;
    // Starts inside out, so the first survivor sets both corners.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();  // order does not matter: swap the last one in
            particles_.pop_back();
            // Without ++i, as the particle swapped in has not been aged yet.
            continue;
        }
        p.velocity = p.velocity + g * dt;
        // Taken after gravity, with the velocity the move below uses, so no ray is longer than
        // this.
        longest = std::max(longest, p.velocity.Magnitude() * dt);
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
        ++i;
    }
    if (!collides || particles_.empty()) {
        for (Particle& p : particles_) p.position = p.position + p.velocity * dt;
        return;
    }
    PhysicsWorld2D& physics = PhysicsWorld2D::Of(world());
    MarkCellsNearColliders(physics, lo, hi, longest);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        Vector2 step = p.velocity * dt;
        float length = step.Magnitude();
        bool dead = false;
        // The length test also guards the division by length. MayHit needs the position from
        // before the move, the one the grid was built over.
        if (length > 0 && MayHit(p.position)) {
            RaycastHit2D hit = physics.Raycast(p.position, step / length, length, collisionMask);
            if (hit) {
                // Recorded before the velocity is zeroed, so listeners see the speed of impact.
                events_.push_back({hit.point, hit.normal, p.velocity, hit.collider->gameObject()});
                if (killOnCollision) {
                    dead = true;
                } else {
                    // The particle stops at the hit but keeps ageing, and gravity acts on it again
                    // next step.
                    p.position = hit.point;
                    p.velocity = Vector2{};
                }
            } else {
                p.position = p.position + step;
            }
        } else {
            p.position = p.position + step;
        }
        if (dead) {
            p = particles_.back();
            particles_.pop_back();
        } else {
            ++i;
        }
    }
    if (!events_.empty()) Report();
}

// A coarse grid over the particles: a cell is marked when a collider of the mask lies within
// a step's reach of it. A particle in an unmarked cell cannot meet anything this step, so its
// ray would find nothing and is not cast. When the particles are spread too thin for the grid
// to pay, every cell counts as marked.
void ParticleSystem::MarkCellsNearColliders(PhysicsWorld2D& physics, Vector2 lo, Vector2 hi, float reach) {
    // Zero cells means no grid, which MayHit answers with true; the early return below relies on
    // it.
    cellsAcross_ = cellsUp_ = 0;
    cellOrigin_ = lo;
    int across = static_cast<int>((hi.x - lo.x) / CellSize) + 1;
    int up = static_cast<int>((hi.y - lo.y) / CellSize) + 1;
    // 10 by 10 cells need at least 400 particles; with 399 there is no grid.
    if (static_cast<std::size_t>(across) * static_cast<std::size_t>(up) * CellsPerParticle > particles_.size()) return;
    cellsAcross_ = across;
    cellsUp_ = up;
    nearCells_.assign(static_cast<std::size_t>(across * up), 0);
    // The cell grown on every side by the longest step plus a margin, since a particle at its edge
    // can leave it. A reach of 0.06 gives 1 + 2 * 0.07 = 1.14.
    float size = CellSize + 2 * (reach + CellMargin);
    for (int y = 0; y < up; ++y)
        for (int x = 0; x < across; ++x) {
            Vector2 centre{lo.x + (static_cast<float>(x) + 0.5f) * CellSize, lo.y + (static_cast<float>(y) + 0.5f) * CellSize};
            nearCells_[static_cast<std::size_t>(y * across + x)] =
                physics.OverlapBox(centre, {size, size}, 0, collisionMask) != nullptr;
        }
}

bool ParticleSystem::MayHit(Vector2 at) const {
    if (cellsAcross_ == 0) return true;
    int x = static_cast<int>((at.x - cellOrigin_.x) / CellSize);
    int y = static_cast<int>((at.y - cellOrigin_.y) / CellSize);
    // Outside the grid nothing is known, so the ray is cast: a wrong true costs time, a wrong
    // false would lose a hit.
    if (x < 0 || y < 0 || x >= cellsAcross_ || y >= cellsUp_) return true;
    return nearCells_[static_cast<std::size_t>(y * cellsAcross_ + x)] != 0;
}

void ParticleSystem::Report() {
    reported_.clear();
    for (const ParticleCollisionEvent& e : events_) {
        // Keeps each object once, in order of first hit, however many particles struck it.
        if (std::find(reported_.begin(), reported_.end(), e.other) != reported_.end()) continue;
        reported_.push_back(e.other);
    }
    // A listener may emit or clear: walk a copy of the list of objects, not the events.
    for (GameObject* other : reported_) {
        for (const auto& c : gameObject()->components()) {
            if (c->IsDestroying()) continue;
            if (auto* l = dynamic_cast<IParticleCollisionListener*>(c.get())) l->OnParticleCollision(*this, *other);
        }
    }
    reported_.clear();
}

// Meant to be called from OnParticleCollision; objects are matched by address.
int ParticleSystem::GetCollisionEvents(const GameObject& other, std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    for (const ParticleCollisionEvent& e : events_)
        if (e.other == &other) out.push_back(e);
    return static_cast<int>(out.size());
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    // Share of life spent: age 0.25 of lifetime 1 turns an alpha fading from 1 to 0 into 0.75. A
    // lifetime of zero or less shows the end colour instead of dividing by it.
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    return {Mathf::Lerp(startColor.r, endColor.r, t), Mathf::Lerp(startColor.g, endColor.g, t),
            Mathf::Lerp(startColor.b, endColor.b, t), Mathf::Lerp(startColor.a, endColor.a, t)};
}

float ParticleSystem::SizeAt(const Particle& p) const {
    // The same share as in ColorAt, so size and colour change in step.
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    return Mathf::Lerp(startSize, endSize, t);
}

}  // namespace engine
