/*
 * Gives the roster its hurt and death cries, its removal on death and two helpers for the concrete
 * enemies. A missing clip or audio manager only means silence.
 */
#include "game/enemies/roster/RosterEnemy.h"

#include "engine/core/World.h"
#include "engine/core/Random.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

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

// Without a game manager the answer is false, which keeps the hound and the parasite zombie idle.
bool RosterEnemy::GameIsInPlay() {
    GameManager* gm = GameManager::instance();
    return gm && gm->gameState == GameState::InGame;
}

int RosterEnemy::IdleSoundWait() { return engine::Random::Range(2, 4); }

}  // namespace game
