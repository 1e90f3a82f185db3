#pragma once
// Casters made in code over scratch projectile templates, for the launcher tests.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/spells/SpellHolderController.h"
#include "support/TestWorld.h"

namespace spell_test {

// "Test/Ball": a weightless trigger ball that hurts the hero and the enemies by 2 and ends on
// the ground; "Test/Heavy": the same under gravity that ends on nothing; "Test/Potion": a blue
// potion under gravity, ending on the ground; "Test/Boom": its short-lived burst; and the
// audio manager, so the casts are heard.
inline void WriteProjectiles(testing_support::ScratchContent& content) {
    auto projectile = [](const std::string& name, const std::string& kind, float gravity, const std::string& fields) {
        return "{ \"name\": \"" + name + "\", \"layer\": \"Projectile\", \"components\": [\n"
               "  { \"type\": \"Rigidbody2D\", \"fields\": { \"gravityScale\": " + std::to_string(gravity) + " } },\n"
               "  { \"type\": \"CircleCollider2D\", \"fields\": { \"radius\": 0.2, \"isTrigger\": true } },\n"
               "  { \"type\": \"" + kind + "\", \"fields\": { " + fields + " } } ],\n"
               "  \"children\": [ { \"name\": \"Sprite\" } ] }";
    };
    content.Write("Resources/Test/Ball.json",
                  projectile("Ball", "BallProjectile", 0,
                             "\"damagePoints\": 2, \"targetLayerMask\": [\"Player\", \"Enemy\"], \"blockMask\": [\"Ground\"], "
                             "\"mainExplosionEffect\": \"Test/Boom\""));
    content.Write("Resources/Test/Heavy.json", projectile("Heavy", "BallProjectile", 1, "\"destructionDelay\": 10"));
    content.Write("Resources/Test/Potion.json",
                  projectile("Potion", "BluePotionProjectile", 1,
                             "\"targetLayerMask\": [\"Enemy\"], \"blockMask\": [\"Ground\"], \"mainExplosionEffect\": \"Test/Boom\""));
    content.Write("Resources/Test/Boom.json",
                  "{ \"name\": \"Boom\", \"components\": [ { \"type\": \"AutoDestroy\", \"fields\": { \"destructionDelay\": 0.1 } } ] }");
    content.Write("Resources/Test/NotAProjectile.json", "{ \"name\": \"NotAProjectile\" }");
    // The game's own audio manager, so the casts' sounds are heard.
    std::ifstream audio(NIGHTSPIRE_CONTENT_DIR "/Resources/Audio/AudioManager.json");
    std::stringstream text;
    text << audio.rdbuf();
    content.Write("Resources/Audio/AudioManager.json", text.str());
}

// A caster: the holder and one launcher of kind L on one object, the launch point a child
// half a unit up. `setup` sets the launcher's fields before it wakes.
template <typename L>
game::SpellHolderController* Caster(testing_support::TestWorld& w, engine::Vector3 at, const std::function<void(L&)>& setup,
                                    engine::Vector3 eulers = {}) {
    engine::World::ConstructionScope scope(w.world());
    engine::GameObject* go = w.Create("Caster", at);
    go->transform()->SetEulerAngles(eulers);
    engine::GameObject* pivot = w.Create("Pivot");
    pivot->transform()->SetParent(go->transform(), false);
    pivot->transform()->SetLocalPosition({0, 0.5f, 0});
    auto* holder = go->AddComponent<game::SpellHolderController>();
    holder->pivot = pivot->transform();
    if (setup) setup(*go->AddComponent<L>());
    return holder;
}

}  // namespace spell_test
