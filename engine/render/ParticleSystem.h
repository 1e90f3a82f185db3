#pragma once
// Bursts and emitters of small sprites with a lifetime, speed, gravity, and colour and size over
// their life, simulated in world space every physics step. Particles can collide: each live
// particle casts one ray along its step against the colliders of `collisionMask`, and every
// hit is reported to the components of this object that listen, once per object hit.
#include <cstddef>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld2D;

struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
};

// One particle's hit, as read back inside the report.
struct ParticleCollisionEvent {
    Vector2 intersection;
    Vector2 normal;
    Vector2 velocity;
    GameObject* other = nullptr;  // valid during the report only
};

class IParticleCollisionListener {
public:
    virtual ~IParticleCollisionListener() = default;
    // Some particles of `system` hit `other` this step; GetCollisionEvents lists them.
    virtual void OnParticleCollision(class ParticleSystem& system, GameObject& other) = 0;
};

class ParticleSystem : public Component {
public:
    static void Describe(ClassBuilder<ParticleSystem>& b);

    SpriteRef sprite;  // empty: plain squares of the colour
    std::string sortingLayerName = "Effects";
    int sortingOrder = 0;
    int maxParticles = 1000;
    bool playOnAwake = false;
    bool looping = false;
    float emissionRate = 0;  // particles per second while playing and looping
    int burstCount = 0;      // emitted at once when played
    float startLifetime = 1;
    float startSpeedMin = 1, startSpeedMax = 3;
    float angle = 90;    // degrees, 0 along +x
    float spread = 360;  // degrees around `angle`
    // Width and height of the box particles are born in, centred on the object; zero: its point.
    Vector2 shapeSize{};
    float gravityScale = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float startSize = 0.1f;  // world units
    float endSize = 0.1f;
    bool collides = false;
    LayerMask collisionMask;
    bool killOnCollision = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void Play();
    void Stop();  // no new particles; the live ones live on
    void Clear();
    void Emit(int count);
    // Steps the particles by dt seconds (the physics step calls it with its own step).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // The events of this step with `other`, into `out` (cleared first); their number.
    int GetCollisionEvents(const GameObject& other, std::vector<ParticleCollisionEvent>& out) const;
    Color ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;

private:
    static constexpr float CellSize = 1;
    static constexpr float CellMargin = 0.01f;
    // At most one grid cell for this many particles, or the grid costs more than it saves.
    static constexpr std::size_t CellsPerParticle = 4;
    void Reserve();
    void Report();
    void MarkCellsNearColliders(PhysicsWorld2D& physics, Vector2 lo, Vector2 hi, float reach);
    bool MayHit(Vector2 at) const;

    std::vector<Particle> particles_;
    std::vector<ParticleCollisionEvent> events_;
    std::vector<GameObject*> reported_;
    std::vector<unsigned char> nearCells_;
    Vector2 cellOrigin_;
    int cellsAcross_ = 0, cellsUp_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
};

}  // namespace engine
