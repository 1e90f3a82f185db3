/*
 * On target contact hides its sprite and runs a timed row of explosions, then removes itself. The
 * object has to outlive the contact because the routine runs on it.
 */
#include "game/projectiles/PurplePotionProjectile.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void PurplePotionProjectile::Describe(engine::ClassBuilder<PurplePotionProjectile>& b) {
    DescribeBase(b);
    b.Field("delta", &PurplePotionProjectile::delta).Field("explosions", &PurplePotionProjectile::explosions);
}

void PurplePotionProjectile::OnCollision(engine::GameObject* /*other*/) {
    if (engine::GameObject* sprite = spriteHolder.Get()) sprite->SetActive(false);
    StartRoutine(_ExplosionChain());
}

engine::Routine PurplePotionProjectile::_ExplosionChain() {
    // Taken once, so the row stays in place even if the body moves on.
    engine::Vector3 p = transform()->position();
    float side = engine::Mathf::Sign(projectileForce.x);
    // A copy: the list is content, and the chain must not see it change under it.
    std::vector<engine::TemplateRef> chain = explosions;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        co_await engine::WaitForSeconds(ExplosionSpacingSeconds);
        // Broken at x = 4, thrown left with delta 2: explosions at 4, 2 and 0, after 0.2, 0.4 and
        // 0.6 seconds. An empty entry keeps its time and place.
        engine::Vector3 at{p.x + side * delta * static_cast<float>(i), p.y, 0};
        if (!chain[i].empty()) engine::Resources::Instantiate(chain[i].path, at);
    }
    world().Destroy(gameObject());
}

}  // namespace game
