#pragma once
// A score item: one of its sprites, drawn on creation, worth 1000 points per place in the
// list; taking it raises the number from the spot.
#include <vector>

#include "engine/core/Layers.h"
#include "game/player/PickUpGameObject.h"

namespace game {

class CollectablePickUp : public PickUpGameObject {
public:
    static constexpr int PointsPerSprite = 1000;
    static void Describe(engine::ClassBuilder<CollectablePickUp>& b);

    engine::LayerMask groundLayerMask;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    std::vector<engine::SpriteRef> collectableSprites;
    engine::TemplateRef floatingTextPrefab;
    int scorePoints = 0;

    void Awake() override;
    void OnCollisionLayer(int layer) override { Land(layer, groundLayerMask, rigidbody2D.Get()); }
    void ObjectWasPickedUp(engine::GameObject* owner) override;
};

}  // namespace game
