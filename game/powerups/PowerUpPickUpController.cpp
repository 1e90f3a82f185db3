/*
 * Shows its amount on a label when it awakes, and when taken hands its template and itself to the
 * taker's IPowerUpOwner. That owner then reads the amount from this pick-up.
 */
#include "game/powerups/PowerUpPickUpController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/powerups/IPowerUpOwner.h"

namespace game {

void PowerUpPickUpController::Describe(engine::ClassBuilder<PowerUpPickUpController>& b) {
    DescribeBase(b);
    b.Field("powerUpGameObject", &PowerUpPickUpController::powerUpGameObject)
        .Field("groundLayerMask", &PowerUpPickUpController::groundLayerMask)
        .Field("amountText", &PowerUpPickUpController::amountText);
}

void PowerUpPickUpController::Awake() {
    InitializeComponent();
    destroyDelay = FallingDestroyDelay;
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (engine::UiText* text = amountText.Get()) {
        std::string label = "X";  // appended, not added to a literal: GCC 12 warns falsely on that
        // An amount of 3 gives "X3".
        label += std::to_string(amount);
        text->SetText(label);
    }
}

void PowerUpPickUpController::ObjectWasPickedUp(engine::GameObject* owner) {
    engine::Log::Info("PowerUpPickUpController- ObjectWasPickedUp");
    auto* taker = owner->GetComponent<IPowerUpOwner>();
    // The owner object itself comes first, then its children, as the holder may sit below the
    // hero. With none found, nothing is given.
    if (!taker) taker = owner->GetComponentInChildren<IPowerUpOwner>(true);
    if (taker) taker->ChangePowerUp(powerUpGameObject, this);
}

}  // namespace game
