#include "game/GameTypes.h"
#include "game/audio/AudioManager.h"

namespace game {

void RegisterAudioTypes(engine::TypeRegistry& registry) { registry.Add<AudioManager>(); }

}  // namespace game
