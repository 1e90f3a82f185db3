#pragma once
// A potion that sets off a row of explosions: the first where it broke, the next ones `delta`
// apart the way it was thrown, a fifth of a second after each other.
#include <vector>

#include "engine/content/Assets.h"
#include "game/projectiles/PorjectileGameObject.h"

namespace game {

class PurplePotionProjectile : public PorjectileGameObject {
public:
    static void Describe(engine::ClassBuilder<PurplePotionProjectile>& b);
    static constexpr float ExplosionSpacingSeconds = 0.2f;

    float delta = 0;
    std::vector<engine::TemplateRef> explosions;

    void Awake() override { Initialize(); }

protected:
    void OnCollision(engine::GameObject* other) override;

private:
    engine::Routine _ExplosionChain();
};

}  // namespace game
