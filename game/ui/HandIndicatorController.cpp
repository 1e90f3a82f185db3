/*
 * Bobs handContainer on a cosine of game time, between -amplitude and +amplitude around its
 * parent.
 */
#include "game/ui/HandIndicatorController.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void HandIndicatorController::Update() {
    if (engine::Transform* hand = handContainer.Get())
        hand->SetLocalPosition({0, std::cos(engine::Time::time() * moveSpeed) * amplitude, 0});
}

}  // namespace game
