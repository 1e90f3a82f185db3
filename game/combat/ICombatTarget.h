#pragma once

namespace engine {
class Component;
}

namespace game {

// Anything that can be hurt: the hero, enemies, bosses, their parts, breakables.
class ICombatTarget {
public:
    virtual ~ICombatTarget() = default;
    virtual void TakeDamage(float damagePoints) = 0;
    // Whether the last TakeDamage had an effect; the dealer plays its hit sound only then.
    virtual bool DamageWasTaken() = 0;

    // The one that bears what this one takes, when this one passes it on (a weak point, a body
    // part, a child collider); null when it bears its own. A blow that touches several colliders
    // of one bearer hurts it once.
    virtual engine::Component* DamageBearer() { return nullptr; }
    // Whether a hit here now would be turned away with no effect (a guard up, health kept
    // elsewhere, already dead). Such a touch does not spend the blow: it may still land through
    // another collider of the same bearer, a weak point past the guard, say.
    virtual bool TurnsHitsAway() { return false; }
};

}  // namespace game
