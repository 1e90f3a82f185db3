#include "game/effects/WaveMovement.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void WaveMovement::Awake() { localX = transform()->localPosition().x; }

// Around local height 0 whatever the placed height, and at local depth 0.
void WaveMovement::Update() {
    if (!active) return;
    transform()->SetLocalPosition({localX, std::cos(engine::Time::time() * speed) * amplitude, 0});
}

}  // namespace game
