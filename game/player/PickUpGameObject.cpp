#include "game/player/PickUpGameObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioManager.h"

namespace game {

void PickUpGameObject::InitializeComponent() { collider2D = GetComponent<engine::Collider2D>(); }

void PickUpGameObject::OnTriggerEnter2D(const engine::Contact2D& contact) {
    OnCollisionLayer(contact.otherLayer);
    // Its first step runs now, so a touch while falling never counts, the hero's included.
    if (destroyDelay > 0) StartRoutine(_Lock());
    if (!powerUpCanBeTaken) return;
    if (!contact.other || contact.otherTag != engine::EnumName(tagId) || powerUpWasTaken) return;
    if (!pickUpSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(pickUpSfx);
    }
    ObjectWasPickedUp(contact.other);
    world().Destroy(gameObject(), destroyDelay);
    powerUpWasTaken = true;
}

engine::Routine PickUpGameObject::_Lock() {
    powerUpCanBeTaken = false;
    co_await engine::WaitForSeconds(destroyDelay);
    powerUpCanBeTaken = true;
}

void PickUpGameObject::Land(int layer, engine::LayerMask groundLayerMask, engine::Rigidbody2D* body) {
    if (!groundLayerMask.Contains(layer)) return;
    engine::Collider2D* collider = collider2D.Get();
    if (collider) collider->SetEnabled(false);
    destroyDelay = 0;
    if (body) {
        body->SetVelocity({});
        body->SetIsKinematic(true);
    }
    if (collider) collider->SetEnabled(true);
}

}  // namespace game
