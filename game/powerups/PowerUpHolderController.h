#pragma once
// The hero's sub-weapon holder: the power-up in the hand, its uses left (negative: no limit)
// and the pick-up it came from. Every change of the two is told to the HUD through the game
// manager.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/PickUpGameObject.h"
#include "game/powerups/IPowerUpOwner.h"
#include "game/powerups/PowerUpGameObject.h"

namespace game {

class PowerUpHolderController : public engine::Component, public IPowerUpOwner {
public:
    // A power-up spent or dropped stays this long (its reload sound still plays), then goes.
    static constexpr float ForgottenPowerUpSeconds = 0.5f;
    static void Describe(engine::ClassBuilder<PowerUpHolderController>& b);

    engine::Ref<engine::Transform> handTransform;
    engine::Ref<PowerUpGameObject> powerUpGameObject;
    engine::AudioClipRef emptySfx;

    int powerUpAmount() const { return powerUpAmount_; }
    void SetPowerUpAmount(int amount);
    PickUpGameObject* powerUpPickUp() const { return powerUpPickUp_.Get(); }
    void SetPowerUpPickUp(PickUpGameObject* pickUp);

    bool HasPowerUp() const { return static_cast<bool>(powerUpGameObject); }
    // One use, on the hero's use animation event.
    void Attack();
    void ChangePowerUp(const engine::TemplateRef& powerUpTemplate, PickUpGameObject* pickUp) override;
    // Nothing held, no uses left (the rebirth).
    void RemoveWeapon();

private:
    void ForgetPowerUp();
    int powerUpAmount_ = 0;
    engine::Ref<PickUpGameObject> powerUpPickUp_;
};

}  // namespace game
