#pragma once
// Turning about the view axis, shared by the turrets.
#include <cmath>

#include "engine/core/Math.h"

namespace game::turret_aim {

// The angle in degrees of the direction from `from` to `to`.
inline float AngleTo(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg;
}

// From `current` toward `target` by the fraction `t` (0 to 1) of the shorter way round.
inline float TurnToward(float current, float target, float t) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return current + delta * engine::Mathf::Clamp01(t);
}

}  // namespace game::turret_aim
