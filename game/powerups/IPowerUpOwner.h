#pragma once
#include "engine/content/Assets.h"

namespace game {

class PowerUpGameObject;
class PickUpGameObject;

// What takes a power-up from a pick-up: the template of the power-up and the pick-up it came
// from (whose icon and amount the HUD shows).
class IPowerUpOwner {
public:
    virtual ~IPowerUpOwner() = default;
    virtual void ChangePowerUp(const engine::TemplateRef& powerUpGameObject, PickUpGameObject* powerUpPickUp) = 0;
};

}  // namespace game
