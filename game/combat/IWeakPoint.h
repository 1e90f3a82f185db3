#pragma once

namespace game {

// The owner of weak spots (WeakPointController); it registers itself in each of them.
class IWeakPoint {
public:
    virtual ~IWeakPoint() = default;
    virtual void WeakPointTakeDamage(float damagePoints) = 0;
};

}  // namespace game
