/*
 * Keeps one power-up at a time for the hero and counts its uses. ChangePowerUp records the pick-up
 * and its amount, then swaps the object in the hand; Attack fires that object and spends a use,
 * and at zero it is let go. The amount and the pick-up change only through their setters, since
 * those also pass the new value to the game manager.
 */
#include "game/powerups/PowerUpHolderController.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

namespace game {

void PowerUpHolderController::Describe(engine::ClassBuilder<PowerUpHolderController>& b) {
    b.Field("powerUpAmount", &PowerUpHolderController::powerUpAmount_)
        .Field("handTransform", &PowerUpHolderController::handTransform)
        .Field("powerUpGameObject", &PowerUpHolderController::powerUpGameObject)
        .Field("emptySfx", &PowerUpHolderController::emptySfx);
}

void PowerUpHolderController::SetPowerUpAmount(int amount) {
    // An unchanged value is stored again but not announced, so repeated calls cost no notice.
    if (amount != powerUpAmount_) {
        if (GameManager* gm = GameManager::instance()) gm->SetPowerUpAmount(static_cast<float>(amount));
    }
    powerUpAmount_ = amount;
}

void PowerUpHolderController::SetPowerUpPickUp(PickUpGameObject* pickUp) {
    if (pickUp != powerUpPickUp_.Get()) {
        if (GameManager* gm = GameManager::instance()) gm->SetPowerUpPicked(pickUp);
    }
    powerUpPickUp_ = pickUp;
}

void PowerUpHolderController::Attack() {
    PowerUpGameObject* powerUp = powerUpGameObject.Get();
    if (!powerUp) {
        AudioManager* audio = AudioManager::instance();
        if (audio && !emptySfx.empty()) audio->PlaySfx(emptySfx);
        return;
    }
    // A refusal here spends no use and plays no sound.
    if (!powerUp->CanAttack()) return;
    // The way the hero faces: its right vector, mirrored with it.
    engine::Transform* hero = transform()->parent();
    engine::Vector3 right = hero ? hero->right() : transform()->right();
    powerUp->Attack({right.x, right.y});
    if (powerUpAmount_ < 0) return;  // unlimited
    // Going from 3 leaves 2, from 1 leaves 0. The clamp matters because a result of -1 would read
    // as unlimited.
    SetPowerUpAmount(std::max(powerUpAmount_ - 1, 0));
    if (powerUpAmount_ == 0) ForgetPowerUp();
}

void PowerUpHolderController::ChangePowerUp(const engine::TemplateRef& powerUpTemplate, PickUpGameObject* pickUp) {
    SetPowerUpPickUp(pickUp);
    if (pickUp) SetPowerUpAmount(pickUp->GetAmount());
    if (powerUpTemplate.empty()) {
        engine::Log::Error("powerUpGameObject can't be null ");
        return;
    }
    if (PowerUpGameObject* held = powerUpGameObject.Get()) world().Destroy(held->gameObject());
    // Cleared before the new one is made, so a failed Instantiate leaves the hand empty.
    powerUpGameObject = nullptr;
    engine::Transform* hand = handTransform.Get();
    if (!hand) hand = transform();
    engine::GameObject* go = engine::Resources::Instantiate(powerUpTemplate.path, hand->position(), {}, hand);
    if (!go) return;
    powerUpGameObject = go->GetComponent<PowerUpGameObject>();
    if (!powerUpGameObject) {
        engine::Log::Error("PowerUpHolderController: the template ", powerUpTemplate.path, " holds no power-up");
        world().Destroy(go);
    }
}

void PowerUpHolderController::RemoveWeapon() {
    SetPowerUpAmount(0);
    ForgetPowerUp();
}

void PowerUpHolderController::ForgetPowerUp() {
    // Spent power-ups would pile up under the hand, one per pick-up taken.
    if (PowerUpGameObject* held = powerUpGameObject.Get()) world().Destroy(held->gameObject(), ForgottenPowerUpSeconds);
    // Dropped at once though the object lives on for its delay: HasPowerUp is already false, and
    // the next Attack plays the empty sound.
    powerUpGameObject = nullptr;
}

}  // namespace game
