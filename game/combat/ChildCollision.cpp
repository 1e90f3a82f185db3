#include "game/combat/ChildCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void ChildCollision::Awake() {
    if (engine::Transform* parent = transform()->parent())
        collisionReporter = parent->gameObject()->GetComponentInParent<IChildCollisionReporter>();
}

void ChildCollision::TakeDamage(float /*damagePoints*/) {
    engine::Log::Info("TakeDamage");
    if (IChildCollisionReporter* reporter = collisionReporter.Get()) reporter->OnTakeDamage();
}

// An object destroyed since the contact is not reported: the reporter would get nothing to hold.
void ChildCollision::Enter(const engine::Contact2D& contact) {
    IChildCollisionReporter* reporter = collisionReporter.Get();
    if (reporter && contact.other) reporter->OnPhysicsEnter(contact.other);
}

void ChildCollision::Exit(const engine::Contact2D& contact) {
    IChildCollisionReporter* reporter = collisionReporter.Get();
    if (reporter && contact.other) reporter->OnPhysicsExit(contact.other);
}

}  // namespace game
