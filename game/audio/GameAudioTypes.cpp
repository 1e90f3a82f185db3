/*
 * Adds the music manager and the floor music component to the type registry.
 */
#include "game/GameTypes.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LevelManager.h"

namespace game {

void RegisterAudioTypes(engine::TypeRegistry& registry) {
    registry.Add<AudioManager>();
    registry.Add<LevelManager>();
}

}  // namespace game
