#pragma once
// The potion launcher: each use throws a fresh projectile along the facing with a small lift.
#include "game/powerups/PowerUpGameObject.h"

namespace game {

class PotionPowerUp : public PowerUpGameObject {
public:
    static constexpr float ReloadSeconds = 0.1f;
    static void Describe(engine::ClassBuilder<PotionPowerUp>& b);

    engine::TemplateRef potionProjectile;
    engine::TemplateRef shellPrefab;
    float force = 0;
    float upForce = 0.2f;

    void Attack(engine::Vector2 direction) override;
    bool CanAttack() override { return true; }

private:
    engine::Routine _Reload();
};

}  // namespace game
