/*
 * Passes damage from a dealer to whatever it touched, and keeps one blow from hurting the same
 * owner twice through several colliders. A blow first traces the touched object to its bearer,
 * then deals the damage to the touched object itself, which does its own relaying.
 */
#include "game/combat/CombatProtocol.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/combat/ICombatTarget.h"

namespace game {

bool DealDamage(engine::GameObject* target, float damagePoints, const engine::AudioClipRef& hitSfx) {
    if (!target) return false;
    ICombatTarget* combatTarget = target->GetComponent<ICombatTarget>();
    if (!combatTarget) return false;
    combatTarget->TakeDamage(damagePoints);
    // Asked only after TakeDamage, since the answer concerns the hit just dealt.
    if (combatTarget->DamageWasTaken() && !hitSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(hitSfx);
    }
    return true;
}

engine::GameObject* DamageBearerOf(engine::GameObject* touched) {
    constexpr int MaxRelays = 8;  // a loop of relays in content must not hang the game
    engine::GameObject* at = touched;
    for (int i = 0; at && i < MaxRelays; ++i) {
        ICombatTarget* target = at->GetComponent<ICombatTarget>();
        engine::Component* bearer = target ? target->DamageBearer() : nullptr;
        // The chain ends at an object that names no bearer or names itself.
        if (!bearer || bearer->gameObject() == at) break;
        at = bearer->gameObject();
    }
    return at;
}

bool Blow::Hit(engine::GameObject* touched, float damagePoints, const engine::AudioClipRef& hitSfx) {
    ICombatTarget* target = touched ? touched->GetComponent<ICombatTarget>() : nullptr;
    if (!target) return false;
    engine::GameObject* bearer = DamageBearerOf(touched);
    if (std::find(hurt_.begin(), hurt_.end(), bearer) != hurt_.end()) return false;
    // Asked before the damage, which could change the answer. A hit turned away leaves the bearer
    // unrecorded, so this blow may still hurt it later.
    const bool turnedAway = target->TurnsHitsAway();
    DealDamage(touched, damagePoints, hitSfx);
    if (turnedAway) return false;
    hurt_.push_back(bearer);
    return true;
}

}  // namespace game
