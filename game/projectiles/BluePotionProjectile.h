#pragma once
// A potion that only bursts: on a target it vanishes in its explosion and hurts nothing.
#include "game/projectiles/PorjectileGameObject.h"

namespace game {

class BluePotionProjectile : public PorjectileGameObject {
public:
    static void Describe(engine::ClassBuilder<BluePotionProjectile>& b) { DescribeBase(b); }

    void Awake() override { Initialize(); }

protected:
    void OnCollision(engine::GameObject* other) override;
};

}  // namespace game
