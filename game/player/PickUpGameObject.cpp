#include "game/player/PickUpGameObject.h"

#include <cmath>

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

// A kinematic body keeps its own position over the transform's, so it is moved, over as
// many steps as that takes (one in a fixed-step run), and stopped there.
engine::Routine PickUpGameObject::_SetDown(float groundY) {
    for (int frame = 0; frame < SetDownFrames; ++frame) {
        co_await engine::NextFrame();
        auto* body = GetComponent<engine::Rigidbody2D>();
        if (!body) co_return;
        engine::Vector2 at = body->position();
        if (std::fabs(at.y - groundY) < SetDownTolerance) {
            body->SetVelocity({});
            co_return;
        }
        body->MovePosition({at.x, groundY});
    }
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity({});
}

void PickUpGameObject::Land(int layer, engine::LayerMask groundLayerMask, engine::Rigidbody2D* body) {
    if (!groundLayerMask.Contains(layer)) return;
    // A trigger is told of the ground only once it is inside it: set it down on the top, once
    // its body has become kinematic.
    engine::Vector3 p = transform()->position();
    if (engine::RaycastHit2D hit = engine::Physics2D::Raycast({p.x, p.y + SettleProbe}, {0, -1}, 2 * SettleProbe, groundLayerMask))
        StartRoutine(_SetDown(hit.point.y));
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
