#pragma once
// A breakable item holder (a candle, an urn): any hit bursts it and drops what it holds, a
// power-up or gold chosen when it is made, else now and then a heart, likelier the weaker the
// hero is.
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "game/combat/ICombatTarget.h"

namespace game {

class PowerUpProvederController : public engine::Component, public ICombatTarget {
public:
    static constexpr const char* HeartPath = "Collectables/Heart";
    // The heart's chance: p = HeartScale * e^(HeartFalloff * health) against a draw from
    // HeartFloor to p.
    static constexpr float HeartScale = 10, HeartFalloff = -0.06f, HeartFloor = -15;
    static void Describe(engine::ClassBuilder<PowerUpProvederController>& b);

    engine::TemplateRef destroyEffect;
    engine::TemplateRef gold;
    engine::TemplateRef pickUpGameObject;
    std::vector<engine::TemplateRef> availablePowerUps;
    bool forceGold = false;
    bool forcePickUp = false;
    bool avoidDestroy = false;

    void Awake() override;
    void TakeDamage(float damagePoints) override;
    bool DamageWasTaken() override { return true; }

private:
    bool burst_ = false;
};

}  // namespace game
