#pragma once

namespace game {

// Anything that can be hurt: the hero, enemies, bosses, their parts, breakables.
class ICombatTarget {
public:
    virtual ~ICombatTarget() = default;
    virtual void TakeDamage(float damagePoints) = 0;
    // Whether the last TakeDamage had an effect; the dealer plays its hit sound only then.
    virtual bool DamageWasTaken() = 0;
};

}  // namespace game
