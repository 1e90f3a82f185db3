#pragma once
// A heart: health for whoever takes it ("Collectables/Heart" is the one item holders drop).
#include "engine/core/Layers.h"
#include "game/player/PickUpGameObject.h"

namespace game {

class HeartPickUp : public PickUpGameObject {
public:
    static void Describe(engine::ClassBuilder<HeartPickUp>& b);

    engine::LayerMask groundLayerMask;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    int healthPoints = 2;

    void Awake() override;
    void OnCollisionLayer(int layer) override { Land(layer, groundLayerMask, rigidbody2D.Get()); }
    void ObjectWasPickedUp(engine::GameObject* owner) override;
};

}  // namespace game
