#include "game/projectiles/PorjectileGameObject.h"

#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/projectiles/ProjectileFloorBound.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void PorjectileGameObject::Initialize() {
    if (!initialSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(initialSfx);
    }
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (transform()->childCount() > 0) spriteHolder = transform()->GetChild(0)->gameObject();
}

void PorjectileGameObject::ApplyForce(Vector2 force) {
    projectileForce = force;
    direction = force;
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->AddForce(force, engine::ForceMode2D::Impulse);
    float angle = std::atan2(force.y, force.x) * engine::Mathf::Rad2Deg;
    transform()->SetEulerAngles({0, 0, angle});
}

void PorjectileGameObject::Start() { lowestBound_ = LowestFloorBound(); }

// Something that lives until it meets something, thrown where there is nothing to meet, would
// fall for ever: once below the floor it is gone. One that has met its target already is
// ending by its own rules (a potion's chain of explosions runs on where it broke).
void PorjectileGameObject::Update() {
    if (!onCollisioned && transform()->position().y < lowestBound_) world().Destroy(gameObject());
}

void PorjectileGameObject::OnCollisionEnter2D(const engine::Contact2D& contact) {
    OnContact("OnCollisionEnter2D ", contact);
}

void PorjectileGameObject::OnTriggerEnter2D(const engine::Contact2D& contact) {
    OnContact("OnTriggerEnter2D ", contact);
}

void PorjectileGameObject::OnContact(std::string_view kind, const engine::Contact2D& contact) {
    engine::Log::Info(kind, contact.otherLayer);
    if (targetLayerMask.Contains(contact.otherLayer) && !onCollisioned) {
        engine::Log::Info("TryToDestroy ", contact.otherLayer);
        OnCollision(contact.other);
        onCollisioned = true;
        SpawnMainExplosion();
    }
    if (blockMask.Contains(contact.otherLayer)) {
        SpawnMainExplosion();
        world().Destroy(gameObject());
    }
}

void PorjectileGameObject::SpawnMainExplosion() {
    if (mainExplosionEffect.empty()) return;
    engine::Resources::Instantiate(mainExplosionEffect.path, transform()->position());
}

}  // namespace game
