/*
 * Plays an optional sound on creation and schedules its whole scene object for destruction after
 * destructionDelay.
 */
#include "game/effects/AutoDestroy.h"

#include "engine/core/World.h"
#include "game/audio/AudioManager.h"

namespace game {

void AutoDestroy::Awake() {
    if (!audioSfx.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(audioSfx);
    world().Destroy(gameObject(), destructionDelay);
}

}  // namespace game
