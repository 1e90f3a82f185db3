#pragma once
// A child collider of a composite object: reports its contacts and hits to the parent.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/IChildCollisionReporter.h"
#include "game/combat/ICombatTarget.h"

namespace game {

class ChildCollision : public engine::Component, public ICombatTarget, public engine::ICollisionListener {
public:
    engine::Ref<IChildCollisionReporter> collisionReporter;  // found on the parent

    void Awake() override;

    // The amount is not passed on: the reporter only learns that it was hit.
    void TakeDamage(float damagePoints) override;
    bool DamageWasTaken() override { return true; }
    engine::Component* DamageBearer() override { return dynamic_cast<engine::Component*>(collisionReporter.Get()); }

    void OnCollisionEnter2D(const engine::Contact2D& contact) override { Enter(contact); }
    void OnTriggerEnter2D(const engine::Contact2D& contact) override { Enter(contact); }
    void OnCollisionExit2D(const engine::Contact2D& contact) override { Exit(contact); }
    void OnTriggerExit2D(const engine::Contact2D& contact) override { Exit(contact); }

private:
    void Enter(const engine::Contact2D& contact);
    void Exit(const engine::Contact2D& contact);
};

}  // namespace game
