#include "game/combat/DamageController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/combat/CombatProtocol.h"

namespace game {

void DamageController::Describe(engine::ClassBuilder<DamageController>& b) {
    b.Field("damagePoints", &DamageController::damagePoints)
        .Field("targetTags", &DamageController::targetTags)
        .Field("awakeSfx", &DamageController::awakeSfx)
        .Field("damageSfx", &DamageController::damageSfx)
        .Field("active", &DamageController::active);
}

void DamageController::Awake() {
    if (!awakeSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(awakeSfx);
    }
    collider2d = GetComponent<engine::Collider2D>();
}

bool DamageController::IsTarget(const std::string& tag) const {
    return std::find(targetTags.begin(), targetTags.end(), tag) != targetTags.end();
}

void DamageController::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (!active) return;
    if (!IsTarget(contact.otherTag)) return;
    // One hit per target until re-armed, however many of its colliders it touches.
    blow_.Hit(contact.other, damagePoints, damageSfx);
    // A hit box that went away with this hit (a spell that bursts, say) has nothing to re-arm.
    if (gameObject()->IsDestroying() || IsDestroying() || !gameObject()->activeInHierarchy()) return;
    StartRoutine(_Rearm(contact.otherRigidbody));
}

void DamageController::Activate(float duration) {
    blow_.Clear();
    SetColliderEnabled(true);
    active = true;
    StartRoutine(_Activate(duration));
}

void DamageController::Desactive() {
    active = false;
    SetColliderEnabled(false);
}

engine::Routine DamageController::_Activate(float duration) {
    co_await engine::WaitForSeconds(duration);
    Desactive();
}

// Off and on again, so a target still inside begins a new contact. The collider comes back
// even if Desactive ran meanwhile; `active` still bars the hits then.
engine::Routine DamageController::_Rearm(engine::Ref<engine::Rigidbody2D> touched) {
    SetColliderEnabled(false);
    co_await engine::WaitForSeconds(RearmSeconds);
    blow_.Clear();
    SetColliderEnabled(true);
    // A target resting inside has fallen asleep by now, and a sleeping body meets no new
    // collider: wake it so the contact begins again.
    if (engine::Rigidbody2D* body = touched.Get()) body->WakeUp();
}

void DamageController::SetColliderEnabled(bool enabled) {
    engine::Collider2D* c = collider2d.Get();
    if (!c) return;
    c->SetEnabled(enabled);
    // A hit box carried by a resting actor: its body must be awake to see what it overlaps.
    if (enabled) {
        if (engine::Rigidbody2D* body = c->GetComponentInParent<engine::Rigidbody2D>()) body->WakeUp();
    }
}

}  // namespace game
