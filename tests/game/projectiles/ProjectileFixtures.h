#pragma once
// Projectiles made in code for the projectile and launcher tests: a small body on the
// projectile layer with a sprite child, and a scratch explosion template to count.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/projectiles/PorjectileGameObject.h"
#include "support/TestWorld.h"

namespace projectile_test {

inline int Layer(const char* name) { return engine::Layers::NameToLayer(name); }
inline engine::LayerMask Mask(std::initializer_list<std::string_view> names) { return engine::LayerMask::GetMask(names); }

struct Shape {
    float gravityScale = 0;
    bool trigger = true;
    float radius = 0.2f;
    float mass = 1;
};

// A projectile of kind K at `at`, its fields set by `setup` before it wakes, as content does.
template <typename K>
K* MakeProjectile(testing_support::TestWorld& w, engine::Vector3 at, engine::LayerMask target, engine::LayerMask block,
                  const std::function<void(K&)>& setup = {}, Shape shape = {}) {
    engine::World::ConstructionScope scope(w.world());
    engine::GameObject* go = w.Create("Projectile", at);
    go->layer = Layer("Projectile");
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = shape.gravityScale;
    body->mass = shape.mass;
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    circle->radius = shape.radius;
    circle->isTrigger = shape.trigger;
    w.Create("Sprite")->transform()->SetParent(go->transform(), false);
    K* k = go->AddComponent<K>();
    k->targetLayerMask = target;
    k->blockMask = block;
    if (setup) setup(*k);
    return k;
}

// A resting box on the layer (static unless `dynamic`), size in units.
inline engine::GameObject* Block(testing_support::TestWorld& w, const char* layer, engine::Vector3 at,
                                 engine::Vector2 size = {1, 1}, bool trigger = false) {
    engine::GameObject* go = w.Create(layer, at);
    go->layer = Layer(layer);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return go;
}

// Live objects of that name (effects, explosions), however many.
inline int CountNamed(testing_support::TestWorld& w, const std::string& name) {
    int n = 0;
    for (engine::Transform* t : w.world().FindObjectsOfType<engine::Transform>())
        n += t->gameObject()->name == name;
    return n;
}

inline int LiveProjectiles(testing_support::TestWorld& w) {
    return static_cast<int>(w.world().FindObjectsOfType<game::PorjectileGameObject>(true).size());
}

// Explosion templates that are only a name, to be counted.
inline void WriteEffects(testing_support::ScratchContent& content) {
    for (const char* name : {"Boom", "Flame0", "Flame1", "Flame2"})
        content.Write(std::string("Resources/Test/") + name + ".json", std::string("{ \"name\": \"") + name + "\" }");
}

}  // namespace projectile_test
