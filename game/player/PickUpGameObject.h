#pragma once
// The shared base of everything the hero collects by touching it.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "game/core/GameEnums.h"

namespace game {

class PickUpGameObject : public engine::Component {
public:
    template <typename T>
    static void DescribeBase(engine::ClassBuilder<T>& b) {
        b.Field("tagId", &PickUpGameObject::tagId)
            .Field("pickUpSfx", &PickUpGameObject::pickUpSfx)
            .Field("destroyDelay", &PickUpGameObject::destroyDelay)
            .Field("powerUpWasTaken", &PickUpGameObject::powerUpWasTaken)
            .Field("powerUpCanBeTaken", &PickUpGameObject::powerUpCanBeTaken)
            .Field("uiIcon", &PickUpGameObject::uiIcon)
            .Field("amount", &PickUpGameObject::amount);
    }

    TagId tagId = TagId::Player;
    engine::AudioClipRef pickUpSfx;
    float destroyDelay = 0;
    bool powerUpWasTaken = false;
    bool powerUpCanBeTaken = true;
    engine::SpriteRef uiIcon;
    int amount = 3;

    const engine::SpriteRef& GetUIIcon() const { return uiIcon; }
    int GetAmount() const { return amount; }

    // A contact with an object on that layer.
    virtual void OnCollisionLayer(int layer) = 0;
    // Hands the pick-up to its new owner.
    virtual void ObjectWasPickedUp(engine::GameObject* owner) = 0;
};

}  // namespace game
