#include "game/powerups/PotionPowerUp.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/powerups/IPowerUpProjectile.h"

namespace game {

void PotionPowerUp::Describe(engine::ClassBuilder<PotionPowerUp>& b) {
    DescribeBase(b);
    b.Field("potionProjectile", &PotionPowerUp::potionProjectile)
        .Field("shellPrefab", &PotionPowerUp::shellPrefab)
        .Field("force", &PotionPowerUp::force)
        .Field("upForce", &PotionPowerUp::upForce);
}

void PotionPowerUp::Attack(engine::Vector2 direction) {
    AudioManager* audio = AudioManager::instance();
    if (audio && !attackSfx.empty()) audio->PlaySfx(attackSfx);
    engine::Vector3 here = transform()->position();
    if (engine::GameObject* potion = engine::Resources::Instantiate(potionProjectile.path, here)) {
        if (auto* projectile = potion->GetComponent<IPowerUpProjectile>())
            projectile->ApplyForce({direction.x * force, direction.y * force + upForce});
        else
            engine::Log::Error("PotionPowerUp: the template ", potionProjectile.path, " has no projectile to throw");
    }
    if (!shellPrefab.empty()) engine::Resources::Instantiate(shellPrefab.path, here);
    StartRoutine(_Reload());
}

engine::Routine PotionPowerUp::_Reload() {
    co_await engine::WaitForSeconds(ReloadSeconds);
    AudioManager* audio = AudioManager::instance();
    if (audio && !reloadSfx.empty()) audio->PlaySfx(reloadSfx);
}

}  // namespace game
