#pragma once
// A power-up lying in a room or dropped by an item holder: gives its taker's holder a power-up
// and `amount` uses ("X3" under it).
#include "engine/core/Layers.h"
#include "engine/ui/UiText.h"
#include "game/player/PickUpGameObject.h"

namespace game {

class PowerUpPickUpController : public PickUpGameObject {
public:
    static void Describe(engine::ClassBuilder<PowerUpPickUpController>& b);

    engine::TemplateRef powerUpGameObject;
    engine::LayerMask groundLayerMask;
    engine::Ref<engine::UiText> amountText;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;

    void Awake() override;
    void OnCollisionLayer(int layer) override { Land(layer, groundLayerMask, rigidbody2D.Get()); }
    void ObjectWasPickedUp(engine::GameObject* owner) override;
};

}  // namespace game
