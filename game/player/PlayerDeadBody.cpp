/*
 * Leaves the dead hero's parts lying on the floor and carries them through reloads of the same
 * scene. Awake caps the number of bodies, spawns the blood and records the current scene; Start
 * then throws the parts apart. When a load begins the parts lose their physics, and once the new
 * scene is in, its id decides whether the body stays. DontDestroyOnLoad keeps the body alive
 * across loads, so apart from the cap that last check is what removes it.
 */
#include "game/player/PlayerDeadBody.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/effects/SplatParticles.h"
#include "game/scenes/SceneHelper.h"

namespace game {

void PlayerDeadBody::Describe(engine::ClassBuilder<PlayerDeadBody>& b) {
    b.Field("damagePrefab", &PlayerDeadBody::damagePrefab)
        .Field("bodyCount", &PlayerDeadBody::bodyCount)
        .Field("bodyScene", &PlayerDeadBody::bodyScene)
        .Field("onGround", &PlayerDeadBody::onGround)
        .Field("componentRemoved", &PlayerDeadBody::componentRemoved);
}

void PlayerDeadBody::Awake() {
    // The parts lie where they fell: the living walk through them.
    int parts = gameObject()->layer;
    // The switch covers the whole layer, not this body alone; a name without a layer gives a
    // negative index and is skipped.
    for (const char* living : {"Player", "Enemy", "Boss"})
        if (int l = engine::Layers::NameToLayer(living); l >= 0) engine::Physics2D::IgnoreLayerCollision(parts, l, true);
    std::vector<PlayerDeadBody*> bodies = world().FindObjectsOfType<PlayerDeadBody>();
    bodyCount = static_cast<int>(bodies.size());
    // With 31 bodies found, the others are all destroyed at once: this one remains alone, the pile
    // is not trimmed back to 30.
    if (bodyCount > MaxBodies) {
        for (PlayerDeadBody* other : bodies)
            if (other != this) world().Destroy(other->gameObject());
    }
    transform()->SetParent(nullptr);
    if (!damagePrefab.empty()) {
        engine::GameObject* effect =
            engine::Resources::Instantiate(damagePrefab.path, transform()->position(), {SplatTiltDegrees, 0, 0});
        if (auto* splats = effect ? effect->GetComponent<SplatParticles>() : nullptr) splats->splatHolder = transform();
    }
    // Without a helper the field keeps its earlier value, MainScreen by default.
    if (SceneHelper* helper = SceneHelper::instance()) bodyScene = helper->GetCurrentSceneId();
    world().DontDestroyOnLoad(gameObject());
}

// Once the parts' bodies exist.
void PlayerDeadBody::Start() {
    // The armour falls apart: each part is thrown out from the body, up and to its own side.
    // Parts in the middle go left and right in turn.
    int middle = 0;
    for (engine::Transform* child : transform()->children()) {
        auto* part = child->gameObject()->GetComponent<engine::Rigidbody2D>();
        if (!part) continue;
        float x = child->localPosition().x;
        // The counter advances for middle parts alone: at x = 0.05 the first goes left (0 % 2 is
        // 0), the next right.
        float side = x > MiddleWidth ? 1.0f : (x < -MiddleWidth ? -1.0f : (middle++ % 2 ? 1.0f : -1.0f));
        part->SetVelocity({side * engine::Random::CosmeticRange(PartSpreadMin, PartSpreadMax),
                           engine::Random::CosmeticRange(PartLiftMin, PartLiftMax)});
        part->SetAngularVelocity(side * engine::Random::CosmeticRange(PartSpinMin, PartSpinMax));
    }
}

void PlayerDeadBody::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (onGround || contact.otherTag != "Ground") return;
    onGround = true;
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity({});
        world().Destroy(body);
    }
}

void PlayerDeadBody::OnLoadSceneStart() {
    // A kept body meets later loads too; the flag limits the stripping to the first.
    if (componentRemoved) return;
    componentRemoved = true;
    // The parts lie still from now on, whatever the next floor holds.
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* part = child->gameObject();
        if (auto* body = part->GetComponent<engine::Rigidbody2D>()) world().Destroy(body);
        if (auto* collider = part->GetComponent<engine::Collider2D>()) world().Destroy(collider);
    }
}

void PlayerDeadBody::OnNewSceneLoaded() {
    SceneHelper* helper = SceneHelper::instance();
    // A missing helper counts as a different scene, so the body goes.
    if (!helper || helper->GetCurrentSceneId() != bodyScene) world().Destroy(gameObject());
}

}  // namespace game
