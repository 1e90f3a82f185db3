#include "game/enemies/roster/RosterEnemy.h"

#include "engine/core/World.h"
#include "game/audio/AudioManager.h"

namespace game {

void RosterEnemy::OnTakeDamage() {
    // The killing blow is heard as the death cry instead.
    if (health <= 0 || hurtSfx.empty()) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(hurtSfx);
}

void RosterEnemy::OnDie() {
    if (!deathSfx.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(deathSfx);
    engine::Destroy(gameObject());
}

}  // namespace game
