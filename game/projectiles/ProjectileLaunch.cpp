/*
 * Turns a projectile template into a flying object: make it, check its kind, launch it.
 */
#include "game/projectiles/ProjectileLaunch.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/projectiles/PorjectileGameObject.h"

namespace game {

PorjectileGameObject* LaunchProjectile(const engine::TemplateRef& projectile, engine::Vector3 at, engine::Vector2 impulse,
                                       engine::Vector3 eulers) {
    if (projectile.empty()) return nullptr;
    engine::GameObject* go = engine::Resources::Instantiate(projectile.path, at, eulers);
    if (!go) return nullptr;
    auto* thrown = go->GetComponent<PorjectileGameObject>();
    if (!thrown) {
        engine::Log::Error("The template \"", projectile.path, "\" is not a projectile: it has no PorjectileGameObject");
        // Otherwise the useless object would stay in the world.
        engine::World::Current().Destroy(go);
        return nullptr;
    }
    // Needs the body found in the projectile's Awake. It also replaces the turn given by `eulers`:
    // an impulse of (3, 3) sets the z angle to 45 degrees.
    thrown->ApplyForce(impulse);
    return thrown;
}

}  // namespace game
