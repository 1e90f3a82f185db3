#pragma once
// A pendulum that swings while the hero is within reach of its circle trigger; the blade's
// own hit box does the damage.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameEnums.h"

namespace game {

class PendulumController : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<PendulumController>& b);

    float angle0 = 45;  // degrees
    float omega = 2;    // radians a second
    float phi = 0;      // radians
    TagId targetTag = TagId::Player;
    bool active = false;
    float radiusActivation = 10;

    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    void OnTriggerExit2D(const engine::Contact2D& contact) override;

private:
    bool IsOwnTrigger(const engine::Contact2D& contact) const;
    engine::Ref<engine::CircleCollider2D> trigger_;
};

}  // namespace game
