#pragma once
// A thrown axe: hurts what it targets, and is gone after three seconds whatever happens.
#include "game/projectiles/PorjectileGameObject.h"

namespace game {

class AxeProjectile : public PorjectileGameObject {
public:
    static void Describe(engine::ClassBuilder<AxeProjectile>& b);
    static constexpr float LifeSeconds = 3;

    float damagePoints = 0;
    engine::AudioClipRef projectileSfx;
    // Its hit sound is the shared `damageSfx`: one field, so content sets it once.

    void Awake() override;

protected:
    void OnCollision(engine::GameObject* other) override;
};

}  // namespace game
