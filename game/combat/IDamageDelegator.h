#pragma once

namespace game {

// The owner of body parts that pass their damage on (DamageDelegator).
class IDamageDelegator {
public:
    virtual ~IDamageDelegator() = default;
    virtual void TakeDamageDelegated(float damagePoints) = 0;
};

}  // namespace game
