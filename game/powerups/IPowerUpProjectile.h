#pragma once
#include "engine/core/Math.h"

namespace game {

// What a launcher throws: a projectile launched once by an impulse.
class IPowerUpProjectile {
public:
    virtual ~IPowerUpProjectile() = default;
    virtual void ApplyForce(engine::Vector2 force) = 0;
};

}  // namespace game
