/*
 * Throws one projectile per use from the launcher's own position, with an optional shell beside
 * it. The reload is only a delayed sound: CanAttack stays true throughout, so it holds back no
 * use.
 */
#include "game/powerups/PotionPowerUp.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/projectiles/ProjectileLaunch.h"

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
    // The lift is added after scaling: with force 5 and upForce 0.2, facing right (1, 0) gives (5,
    // 0.2).
    LaunchProjectile(potionProjectile, here, {direction.x * force, direction.y * force + upForce});
    if (!shellPrefab.empty()) engine::Resources::Instantiate(shellPrefab.path, here);
    StartRoutine(_Reload());
}

engine::Routine PotionPowerUp::_Reload() {
    co_await engine::WaitForSeconds(ReloadSeconds);
    // Looked up afresh, since the manager seen in Attack may be gone after the wait.
    AudioManager* audio = AudioManager::instance();
    if (audio && !reloadSfx.empty()) audio->PlaySfx(reloadSfx);
}

}  // namespace game
