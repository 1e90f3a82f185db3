#pragma once
// A rolling shot: hurts what it targets, and keeps a steady speed along the ground whatever
// friction does; gone after its delay if it meets nothing.
#include "game/projectiles/PorjectileGameObject.h"

namespace game {

class RollingProjectile : public PorjectileGameObject {
public:
    static void Describe(engine::ClassBuilder<RollingProjectile>& b);

    float damagePoints = 0;
    float destructionDelay = 4;
    float speed = 0;  // times the launch impulse's x

    void Awake() override;
    void LateUpdate() override;

protected:
    void OnCollision(engine::GameObject* other) override;
};

}  // namespace game
