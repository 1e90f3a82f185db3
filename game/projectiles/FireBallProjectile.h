#pragma once
// A fireball: hurts what it targets; gone after its delay if it meets nothing.
#include "game/projectiles/PorjectileGameObject.h"

namespace game {

class FireBallProjectile : public PorjectileGameObject {
public:
    static void Describe(engine::ClassBuilder<FireBallProjectile>& b);

    float damagePoints = 0;
    float destructionDelay = 4;

    void Awake() override;

protected:
    void OnCollision(engine::GameObject* other) override;
};

}  // namespace game
