/*
 * Settles on its drop in Awake and releases it in TakeDamage, whatever the damage. Both work
 * through pickUpGameObject: when it is left empty, a hit rolls for a heart instead, using the
 * hero's health at that moment.
 */
#include "game/powerups/PowerUpProvederController.h"

#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerController.h"

namespace game {

void PowerUpProvederController::Describe(engine::ClassBuilder<PowerUpProvederController>& b) {
    b.Field("destroyEffect", &PowerUpProvederController::destroyEffect)
        .Field("gold", &PowerUpProvederController::gold)
        .Field("pickUpGameObject", &PowerUpProvederController::pickUpGameObject)
        .Field("availablePowerUps", &PowerUpProvederController::availablePowerUps)
        .Field("forceGold", &PowerUpProvederController::forceGold)
        .Field("forcePickUp", &PowerUpProvederController::forcePickUp)
        .Field("avoidDestroy", &PowerUpProvederController::avoidDestroy);
}

void PowerUpProvederController::Awake() {
    if (!forcePickUp) {
        pickUpGameObject = {};
        // -10 to 2: two chances in thirteen of a power-up; else -10 to 3: three in fourteen of gold.
        int draw = engine::Random::Range(-10, 3);
        if ((draw == 1 || draw == 2) && !availablePowerUps.empty()) {
            // The upper bound is exclusive, so size() itself never comes out as an index.
            pickUpGameObject = availablePowerUps[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(availablePowerUps.size())))];
        } else if (draw != 1 && draw != 2) {
            // Reached in 11 of 13 draws, so gold comes in about 18% of holders. A winning first
            // draw with an empty list gives neither.
            int goldDraw = engine::Random::Range(-10, 4);
            if (goldDraw >= 1) pickUpGameObject = gold;
        }
    }
    // Applied last, so it beats both the draw and forcePickUp.
    if (forceGold) pickUpGameObject = gold;
}

void PowerUpProvederController::TakeDamage(float /*damagePoints*/) {
    // A holder that goes drops once, however many hits reach it in its last frame.
    if (burst_) return;
    engine::Vector3 here = transform()->position();
    if (!destroyEffect.empty()) engine::Resources::Instantiate(destroyEffect.path, here);
    if (!pickUpGameObject.empty()) {
        engine::Resources::Instantiate(pickUpGameObject.path, here);
    } else if (PlayerController* hero = PlayerController::instance()) {
        // Health 0 gives p = 10, and 10 of the 25 units between -15 and 10 lie above zero: 40%.
        // Health 10 gives p of about 5.5, or 27%; health 100 leaves about 0.2%.
        float p = HeartScale * std::exp(HeartFalloff * hero->GetHealth());
        engine::Log::Info("probability ", p);
        if (engine::Random::Range(HeartFloor, p) > 0) {
            engine::Log::Info("HEART");
            engine::Resources::Instantiate(HeartPath, here);
        }
    }
    // Such a holder stays whole and burst_ stays false, so each further hit drops again.
    if (avoidDestroy) return;
    burst_ = true;
    for (engine::Collider2D* c : gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
    world().Destroy(gameObject());
}

}  // namespace game
