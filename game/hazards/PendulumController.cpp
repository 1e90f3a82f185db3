#include "game/hazards/PendulumController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void PendulumController::Describe(engine::ClassBuilder<PendulumController>& b) {
    b.Field("angle0", &PendulumController::angle0)
        .Field("omega", &PendulumController::omega)
        .Field("phi", &PendulumController::phi)
        .Field("targetTag", &PendulumController::targetTag)
        .Field("active", &PendulumController::active)
        .Field("radiusActivation", &PendulumController::radiusActivation);
}

void PendulumController::Awake() {
    trigger_ = GetComponent<engine::CircleCollider2D>();
    if (engine::CircleCollider2D* c = trigger_.Get()) c->SetRadius(radiusActivation);
}

// Only the reach circle counts: the blade's hit box, touching and leaving the hero at every
// swing, must not stop the swing.
bool PendulumController::IsOwnTrigger(const engine::Contact2D& contact) const {
    return contact.collider && contact.collider == trigger_.Get();
}

void PendulumController::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (!IsOwnTrigger(contact)) return;
    if (contact.otherTag == engine::EnumName(targetTag)) active = true;
}

void PendulumController::OnTriggerExit2D(const engine::Contact2D& contact) {
    if (!IsOwnTrigger(contact)) return;
    active = false;  // whatever left: an enemy or a thrown weapon stops it too
}

void PendulumController::LateUpdate() {
    if (!active) return;
    const float t = engine::Time::time();
    transform()->SetEulerAngles({0, 0, angle0 * std::sin(phi + omega * t)});
}

}  // namespace game
