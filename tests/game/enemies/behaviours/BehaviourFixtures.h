#pragma once
// The lab enemy in a room of the tests' making, and a stand-in hero that only stands where
// it is put.
#include <functional>

#include "../EnemyFixtures.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/behaviours/BehaviourLabController.h"
#include "game/player/PlayerController.h"

namespace behaviour_test {

using Lab = game::BehaviourLabController;
using LS = game::BehaviourLabController::LabState;

// A hero that does not run: a trigger box on a weightless body, so probes, triggers and the
// enemies' senses see it and nothing bumps into it.
inline engine::GameObject* StandInHero(testing_support::TestWorld& w, engine::Vector3 at) {
    engine::World::ConstructionScope scope(w.world());
    engine::GameObject* hero = w.Create("Hero", at);
    hero->tag = "Player";
    hero->layer = engine::Layers::NameToLayer("Player");
    auto* body = hero->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    body->freezeRotation = true;
    auto* box = hero->AddComponent<engine::BoxCollider2D>();
    box->size = {0.8f, 1.6f};
    box->offset = {0, 0.8f};
    box->isTrigger = true;
    auto* pc = hero->AddComponent<game::PlayerController>();
    pc->SetEnabled(false);
    game::PlayerController::SetInstance(pc);
    return hero;
}

// A lab enemy showing `state`, its records tuned by `setUp` before it wakes.
inline Lab* LabEnemy(testing_support::TestWorld& w, engine::Vector3 at, LS state,
                     std::function<void(Lab&)> setUp = {}) {
    return enemy_test::MakeEnemy<Lab>(w, at, [&](Lab& e) {
        e.labState = state;
        if (setUp) setUp(e);
    });
}

// A flyer: no gravity, no probes needed.
inline Lab* LabFlyer(testing_support::TestWorld& w, engine::Vector3 at, LS state, std::function<void(Lab&)> setUp = {}) {
    return LabEnemy(w, at, state, [&](Lab& e) {
        e.enemyType = game::EnemyType::Flying;
        e.GetRigidbody2D()->gravityScale = 0;
        if (setUp) setUp(e);
    });
}

inline engine::Vector2 At(const engine::Component* c) { return engine::Vector2(c->transform()->position()); }

}  // namespace behaviour_test
