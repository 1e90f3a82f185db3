/*
 * Prepares a heart on waking and hands its healthPoints to the owner that took it, provided that
 * owner has an IHeartPickUp component; any other owner receives nothing.
 */
#include "game/pickups/HeartPickUp.h"

#include "engine/core/GameObject.h"
#include "game/pickups/IHeartPickUp.h"

namespace game {

void HeartPickUp::Describe(engine::ClassBuilder<HeartPickUp>& b) {
    DescribeBase(b);
    b.Field("groundLayerMask", &HeartPickUp::groundLayerMask).Field("healthPoints", &HeartPickUp::healthPoints);
}

void HeartPickUp::Awake() {
    InitializeComponent();
    destroyDelay = FallingDestroyDelay;
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
}

void HeartPickUp::ObjectWasPickedUp(engine::GameObject* owner) {
    if (auto* taker = owner->GetComponent<IHeartPickUp>()) taker->ReceiveHealth(healthPoints);
}

}  // namespace game
