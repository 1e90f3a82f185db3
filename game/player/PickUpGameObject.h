#pragma once
// The shared base of everything the hero collects by touching it: it filters the toucher by
// tag, plays the pick-up sound, hands itself over and goes. A pick-up still falling cannot be
// taken: every touch locks it for `destroyDelay` seconds, until it lands.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameEnums.h"

namespace game {

class PickUpGameObject : public engine::Component, public engine::ICollisionListener {
public:
    static constexpr float FallingDestroyDelay = 0.2f;
    // How far above and below its foot a landing pick-up looks for the ground's top.
    static constexpr float SettleProbe = 0.4f;
    static constexpr int SetDownFrames = 6;
    static constexpr float SetDownTolerance = 0.005f;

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
    engine::Ref<engine::Collider2D> collider2D;

    const engine::SpriteRef& GetUIIcon() const { return uiIcon; }
    int GetAmount() const { return amount; }

    void OnTriggerEnter2D(const engine::Contact2D& contact) override;

    // A contact with an object on that layer.
    virtual void OnCollisionLayer(int layer) = 0;
    // Hands the pick-up to its new owner.
    virtual void ObjectWasPickedUp(engine::GameObject* owner) = 0;

protected:
    void InitializeComponent();
    // What every kind does on a ground layer: it stops where it is and may be taken at once.
    void Land(int layer, engine::LayerMask groundLayerMask, engine::Rigidbody2D* body);

private:
    engine::Routine _Lock();
    engine::Routine _SetDown(float groundY);
};

}  // namespace game
